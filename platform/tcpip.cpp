// The socket layer over POSIX sockets.
#include "platform/tcpip.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "platform/failure.h"
#include "platform/textutil.h"

#ifndef MSG_NOSIGNAL
#define MSG_NOSIGNAL 0  // the socket carries SO_NOSIGPIPE instead
#endif

namespace {

constexpr int SOCKET_BUFFER_SIZE = 15000;
constexpr int WAIT_STEP_MS = 20;  // how often a waiting connect pumps the window

bool would_block(int error) { return error == EAGAIN || error == EWOULDBLOCK; }

int set_int_option(int fd, int level, int name, int value) {
  return setsockopt(fd, level, name, &value, sizeof value);
}

bool set_non_blocking(int fd) {
  const int flags = fcntl(fd, F_GETFL, 0);
  return flags >= 0 && fcntl(fd, F_SETFL, flags | O_NONBLOCK) == 0;
}

void no_sigpipe(int fd) {
#ifdef SO_NOSIGPIPE
  set_int_option(fd, SOL_SOCKET, SO_NOSIGPIPE, 1);
#else
  (void)fd;
#endif
}

// The options of every stream socket of a game. Debug tracing is never switched on.
bool set_stream_options(int fd) {
  // With linger off, close() returns at once while the system goes on delivering data already
  // queued.
  const linger off{0, 0};
  no_sigpipe(fd);
  return set_non_blocking(fd) && setsockopt(fd, SOL_SOCKET, SO_LINGER, &off, sizeof off) == 0 &&
         set_int_option(fd, SOL_SOCKET, SO_KEEPALIVE, 1) == 0 &&
         set_int_option(fd, SOL_SOCKET, SO_SNDBUF, SOCKET_BUFFER_SIZE) == 0 &&
         set_int_option(fd, SOL_SOCKET, SO_RCVBUF, SOCKET_BUFFER_SIZE) == 0;
}

int open_stream_socket() {
  const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return -1;
  // This must be set before bind to have effect; it lets a new listener take a port whose old
  // connections are still in TIME_WAIT.
  if (set_int_option(fd, SOL_SOCKET, SO_REUSEADDR, 1) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

sockaddr_in ipv4(in_addr_t address, int port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = address;
  return a;
}

// Listening socket on address and port, or -1.
int open_listener(in_addr_t address, int port, int backlog) {
  const int fd = open_stream_socket();
  if (fd < 0) return -1;
  const sockaddr_in a = ipv4(address, port);
  if (!set_stream_options(fd) || bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0 ||
      listen(fd, backlog) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Waits for the events until the deadline, pumping between short waits. 1 when they
// came, 0 on timeout, -1 on a poll error.
int wait_for(int fd, short events, uint32_t deadline, const TCPIP* layer) {
  for (;;) {
    const uint32_t now = real_time_ms();
    // The signed difference stays right when the millisecond counter wraps: a deadline of 100 seen
    // 100 ms before the wrap gives 200 ms left. A plain deadline > now would report a timeout at
    // once.
    const int32_t left = int32_t(deadline - now);
    if (left <= 0) return 0;
    pollfd p{fd, events, 0};
    // Each poll lasts at most WAIT_STEP_MS so that the pump gets its turn; with 7 ms left it waits
    // only 7.
    const int r = ::poll(&p, 1, left < WAIT_STEP_MS ? left : WAIT_STEP_MS);
    // poll() also reports errors and hang-ups that were not asked for, so 1 means that something
    // happened, not that it went well. The connecting callers read SO_ERROR afterwards.
    if (r > 0) return 1;
    if (r < 0 && errno != EINTR) return -1;
    if (layer) layer->pump();
  }
}

}  // namespace

int game_port(int given) {
  if (given > 0 && given <= 65535) return given;
  if (const char* env = std::getenv("KV3_PORT")) {
    char* end = nullptr;
    const long v = std::strtol(env, &end, 10);
    // The whole text must be a number: "4000x" or an empty text falls through to the default. A
    // number too large for long comes back as LONG_MAX and fails the range test.
    if (end != env && *end == 0 && v > 0 && v <= 65535) return int(v);
  }
  return DEFAULT_GAME_PORT;
}

int system_interfaces(LOCAL_INTERFACE* out, int capacity) {
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return 0;
  int count = 0;
  for (const ifaddrs* i = list; i && count < capacity; i = i->ifa_next) {
    if (!i->ifa_addr || i->ifa_addr->sa_family != AF_INET || !i->ifa_netmask) continue;
    if (!(i->ifa_flags & IFF_UP) || (i->ifa_flags & IFF_LOOPBACK) || !(i->ifa_flags & IFF_BROADCAST))
      continue;
    const in_addr_t address = reinterpret_cast<const sockaddr_in*>(i->ifa_addr)->sin_addr.s_addr;
    const in_addr_t mask = reinterpret_cast<const sockaddr_in*>(i->ifa_netmask)->sin_addr.s_addr;
    if (address == 0) continue;
    out[count].address = ipv4(address, 0);
    // The broadcast address has every host bit set: with a 24-bit mask an address ending in 20
    // gives one ending in 255. Both values are in network order, and bitwise operators need no
    // swap.
    out[count].broadcast = ipv4(address | ~mask, 0);
    ++count;
  }
  freeifaddrs(list);
  return count;
}

int system_broadcast_interfaces(LOCAL_INTERFACE* out, int capacity) {
  int count = system_interfaces(out, capacity);
  if (count < 0) count = 0;
  if (count < capacity) {
    out[count].address = ipv4(htonl(INADDR_LOOPBACK), 0);
    // The broadcast address of the loop-back network, for games on this same machine.
    // system_interfaces skips loop-back, so it is added here, as the last entry and only if there
    // is room.
    out[count].broadcast = ipv4(htonl(0x7FFFFFFFu), 0);
    ++count;
  }
  return count;
}

int parse_ipv4_address(sockaddr_in* address, const char* text) {
  *address = ipv4(0, 0);
  if (!text) return 0;
  unsigned b[4];
  int used = 0;
  // %n gives the number of characters read, so anything after the fourth number is refused. At
  // most three digits a part keep each value below 1000, so none can overflow before the test
  // against 255.
  if (std::sscanf(text, "%3u.%3u.%3u.%3u%n", &b[0], &b[1], &b[2], &b[3], &used) != 4 || text[used])
    return 0;
  for (unsigned v : b)
    if (v > 255) return 0;
  const uint32_t host = b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3];
  address->sin_addr.s_addr = htonl(host);
  return 1;
}

void format_ipv4_address(const sockaddr_in& address, char* text) {
  const uint32_t h = ntohl(address.sin_addr.s_addr);
  std::snprintf(text, ADDRESS_TEXT_SIZE, "%d.%d.%d.%d", int(h >> 24 & 255), int(h >> 16 & 255),
                int(h >> 8 & 255), int(h & 255));
}

TCPIP::TCPIP(int16_t max_slots) : max_slots_(max_slots < 0 ? 0 : max_slots), bind_address_(htonl(INADDR_ANY)) {
  try {
    // -1 marks a free slot, since 0 is a valid descriptor. If memory runs out, max_slots_ becomes
    // 0, which leaves the slot loops empty and makes start() fail.
    slots_.assign(std::size_t(max_slots_), -1);
  } catch (const std::bad_alloc&) {
    max_slots_ = 0;
    report_failure("tcpip", __LINE__);
  }
  interface_source_ = system_interfaces;
  broadcast_source_ = system_broadcast_interfaces;
}

TCPIP::~TCPIP() { shut_down(); }

int TCPIP::start() {
  if (!started_) {
    if (max_slots_ <= 0) return 0;
    // Set before the test because self_test() gives up without it. A later start() only repeats
    // the test.
    started_ = 1;
  }
  return self_test();
}

// A loop-back connection on a free port proves the stack works; a fixed port would collide
// with a game already hosted on this machine.
int TCPIP::self_test() {
  if (!started_) return 0;
  const int server = open_listener(htonl(INADDR_LOOPBACK), 0, max_slots_ > 0 ? max_slots_ : 1);
  if (server < 0) return 0;
  int ok = 0;
  sockaddr_in bound{};
  socklen_t bound_length = sizeof bound;
  const int client = open_stream_socket();
  if (client >= 0 && getsockname(server, reinterpret_cast<sockaddr*>(&bound), &bound_length) == 0 &&
      set_non_blocking(client)) {
    const sockaddr_in to = ipv4(htonl(INADDR_LOOPBACK), ntohs(bound.sin_port));
    // No accept is needed, as the system completes the handshake for a listening socket with room
    // in its backlog. A non-blocking connect either succeeds at once or reports EINPROGRESS and is
    // waited for.
    if (connect(client, reinterpret_cast<const sockaddr*>(&to), sizeof to) == 0) {
      ok = 1;
    } else if (errno == EINPROGRESS && wait_for(client, POLLOUT, real_time_ms() + 2000, nullptr) == 1) {
      int error = 0;
      socklen_t length = sizeof error;
      ok = getsockopt(client, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
    }
  }
  if (client >= 0) close(client);
  close(server);
  return ok;
}

void TCPIP::shut_down() {
  // Everything closed here is marked -1, so a second shutdown, such as the destructor's after an
  // explicit call, closes nothing twice. A descriptor number closed twice could by then belong to
  // another file.
  for (int16_t s = 0; s < max_slots_; ++s) close_slot(s);
  close_listen_socket();
  close_datagram_sockets();
  started_ = 0;
}

void TCPIP::close_slot(int16_t slot) {
  if (slot < 0 || slot >= max_slots_ || slots_[std::size_t(slot)] < 0) return;
  close(slots_[std::size_t(slot)]);
  slots_[std::size_t(slot)] = -1;
}

bool TCPIP::slot_open(int16_t slot) const {
  return slot >= 0 && slot < max_slots_ && slots_[std::size_t(slot)] >= 0;
}

int16_t TCPIP::lowest_free_slot() const {
  for (int16_t s = 0; s < max_slots_; ++s)
    if (slots_[std::size_t(s)] < 0) return s;
  return -1;
}

int TCPIP::listen_on_port(int port) {
  if (!started_ && !start()) return 0;
  close_listen_socket();
  if (port < 0 || port > 65535) return 0;
  // Port 0 is allowed and lets the system choose; listen_port() then tells which port it took.
  listen_socket_ = open_listener(bind_address_, port, max_slots_);
  return listen_socket_ >= 0;
}

int TCPIP::listen_port() const {
  if (listen_socket_ < 0) return 0;
  sockaddr_in a{};
  socklen_t length = sizeof a;
  if (getsockname(listen_socket_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return 0;
  return ntohs(a.sin_port);
}

void TCPIP::close_listen_socket() {
  if (listen_socket_ >= 0) close(listen_socket_);
  listen_socket_ = -1;
}

int16_t TCPIP::accept_one(sockaddr_in* from) {
  if (listen_socket_ < 0) return -1;
  sockaddr_in peer{};
  socklen_t peer_length = sizeof peer;
  const int fd = accept4(listen_socket_, reinterpret_cast<sockaddr*>(&peer), &peer_length, SOCK_CLOEXEC);
  if (fd < 0) return -1;
  if (from) *from = peer;
  // The connection is taken from the queue even when no slot is free and then closed, so the peer
  // is turned away instead of being left waiting. By then from is already filled in.
  const int16_t slot = lowest_free_slot();
  if (slot < 0 || !set_stream_options(fd)) {
    close(fd);
    return -1;
  }
  slots_[std::size_t(slot)] = fd;
  return slot;
}

int16_t TCPIP::connect_to(int port, const sockaddr_in& address) {
  if (!started_ && !start()) return -1;
  const int16_t slot = lowest_free_slot();
  if (slot < 0 || port <= 0 || port > 65535) return -1;
  const int fd = open_stream_socket();
  if (fd < 0) return -1;
  sockaddr_in to = address;
  to.sin_family = AF_INET;
  to.sin_port = htons(uint16_t(port));
  bool ok = set_stream_options(fd);
  if (ok && connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0) {
    // errno is looked at first, before another call can change it. Writable only means that the
    // attempt has ended, so SO_ERROR must still tell a connection from a refusal.
    ok = errno == EINPROGRESS &&
         wait_for(fd, POLLOUT, real_time_ms() + uint32_t(timeouts_.connect_ms), this) == 1;
    int error = 0;
    socklen_t length = sizeof error;
    ok = ok && getsockopt(fd, SOL_SOCKET, SO_ERROR, &error, &length) == 0 && error == 0;
  }
  if (!ok) {
    close(fd);
    return -1;
  }
  slots_[std::size_t(slot)] = fd;
  return slot;
}

int TCPIP::send_bytes(int16_t slot, const void* data, int length) {
  if (!slot_open(slot) || !data || length < 0) return -1;
  const int fd = slots_[std::size_t(slot)];
  const auto* p = static_cast<const unsigned char*>(data);
  int sent = 0;
  // One deadline covers the whole buffer. It is consulted only when the socket takes no more, and
  // bytes accepted on the way do not extend it.
  const uint32_t deadline = real_time_ms() + uint32_t(timeouts_.send_ms);
  while (sent < length) {
    const ssize_t n = ::send(fd, p + sent, std::size_t(length - sent), MSG_NOSIGNAL);
    if (n > 0) {
      sent += int(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    // A peer that takes nothing for the whole timeout is as lost as a closed one.
    if (n < 0 && would_block(errno) && wait_for(fd, POLLOUT, deadline, nullptr) == 1) continue;
    // Part of the data may already have gone out and the caller is not told how much, so the
    // stream cannot be resumed and the slot is given up. Unlike -2, a result of -1 means nothing
    // was tried.
    close_slot(slot);
    return -2;
  }
  return sent;
}

int TCPIP::send_some(int16_t slot, const void* data, int length, int wait_ms) {
  if (!slot_open(slot) || !data || length < 0) return -1;
  const int fd = slots_[std::size_t(slot)];
  const auto* p = static_cast<const unsigned char*>(data);
  int sent = 0;
  const uint32_t deadline = real_time_ms() + uint32_t(wait_ms > 0 ? wait_ms : 0);
  while (sent < length) {
    const ssize_t n = ::send(fd, p + sent, std::size_t(length - sent), MSG_NOSIGNAL | MSG_DONTWAIT);
    if (n > 0) {
      sent += int(n);
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && would_block(errno)) {
      if (wait_ms > 0 && wait_for(fd, POLLOUT, deadline, nullptr) == 1) continue;
      // Running out of time is no error here and the slot stays open. If 300 of 1000 bytes went
      // out, the caller gets 300 and must continue from byte 300, or the peer's stream is broken.
      break;
    }
    close_slot(slot);
    return -2;
  }
  return sent;
}

int TCPIP::receive_bytes(int16_t slot, void* buffer, int size) {
  if (!slot_open(slot) || !buffer || size <= 0) return -1;
  for (;;) {
    const ssize_t n = recv(slots_[std::size_t(slot)], buffer, std::size_t(size), 0);
    if (n > 0) return int(n);
    if (n < 0 && errno == EINTR) continue;
    // 0 means that nothing has arrived yet. The end of the stream, for which recv() itself gives
    // 0, falls through to the close and returns -2.
    if (n < 0 && would_block(errno)) return 0;
    close_slot(slot);
    return -2;
  }
}

int TCPIP::open_datagram_sockets(int port) {
  if (!started_ && !start()) return 0;
  close_datagram_sockets();
  if (port < 0 || port > 65535) return 0;
  const int fd = socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return 0;
  // Several games on one machine (a host and a joiner) share the discovery port.
  const sockaddr_in a = ipv4(bind_address_, port);
  // Without SO_BROADCAST the system refuses to send to a broadcast address, and SO_REUSEADDR has
  // to be in place before the bind.
  if (set_int_option(fd, SOL_SOCKET, SO_BROADCAST, 1) != 0 ||
      set_int_option(fd, SOL_SOCKET, SO_REUSEADDR, 1) != 0 || !set_non_blocking(fd) ||
      bind(fd, reinterpret_cast<const sockaddr*>(&a), sizeof a) != 0) {
    close(fd);
    return 0;
  }
  datagram_socket_ = fd;
  return 1;
}

int TCPIP::datagram_port() const {
  if (datagram_socket_ < 0) return 0;
  sockaddr_in a{};
  socklen_t length = sizeof a;
  if (getsockname(datagram_socket_, reinterpret_cast<sockaddr*>(&a), &length) != 0) return 0;
  return ntohs(a.sin_port);
}

void TCPIP::close_datagram_sockets() {
  if (datagram_socket_ >= 0) close(datagram_socket_);
  datagram_socket_ = -1;
}

int TCPIP::send_datagram(const void* data, int length, int port, const sockaddr_in* to,
                         int socket_index) {
  if (datagram_socket_ < 0 || !data || length <= 0 || socket_index != 0) return 0;
  if (to) {
    // A given address is used as it stands, with its own port; the port argument matters only for
    // broadcasts.
    const ssize_t n = sendto(datagram_socket_, data, std::size_t(length), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(to), sizeof *to);
    return n > 0 ? int(n) : 0;
  }
  if (port <= 0 || port > 65535) return 0;
  LOCAL_INTERFACE interfaces[MAX_INTERFACES];
  int count = broadcast_source_ ? broadcast_source_(interfaces, MAX_INTERFACES) : 0;
  count = count < 0 ? 0 : count > MAX_INTERFACES ? MAX_INTERFACES : count;
  int total = 0;
  for (int i = 0; i < count; ++i) {
    sockaddr_in target = interfaces[i].broadcast;
    target.sin_family = AF_INET;
    target.sin_port = htons(uint16_t(port));
    const ssize_t n = sendto(datagram_socket_, data, std::size_t(length), MSG_NOSIGNAL,
                             reinterpret_cast<const sockaddr*>(&target), sizeof target);
    // The sizes add up over the interfaces: 100 bytes sent on three of them give 300. An interface
    // that fails does not stop the others, so a result above 0 means at least one send worked.
    if (n > 0) total += int(n);
  }
  return total;
}

int TCPIP::receive_datagram(void* buffer, int size, sockaddr_in* from, int* socket_index) {
  if (socket_index) *socket_index = -1;
  if (datagram_socket_ < 0 || !buffer || size <= 0) return 0;
  sockaddr_in sender{};
  socklen_t sender_length = sizeof sender;
  const ssize_t n = recvfrom(datagram_socket_, buffer, std::size_t(size), MSG_TRUNC,
                             reinterpret_cast<sockaddr*>(&sender), &sender_length);
  // Oversized datagrams are cut by the kernel; MSG_TRUNC reports their real size.
  if (n <= 0 || n > size || sender.sin_family != AF_INET) return 0;
  if (from) *from = sender;
  if (socket_index) *socket_index = 0;
  return int(n);
}

bool TCPIP::is_own_address(in_addr_t address) {
  // The address is in network order. The whole loop-back range counts as our own and needs its own
  // test, because system_interfaces leaves loop-back out.
  if ((ntohl(address) >> 24) == 127) return true;
  LOCAL_INTERFACE interfaces[MAX_INTERFACES];
  int count = 0;
  get_local_addresses(interfaces, &count);
  for (int i = 0; i < count; ++i)
    if (interfaces[i].address.sin_addr.s_addr == address) return true;
  return false;
}

void TCPIP::get_local_addresses(LOCAL_INTERFACE* interfaces, int* count) {
  // The array must have room for MAX_INTERFACES entries. The count is clamped to that range
  // whatever the source returns, so callers such as is_own_address can loop over it directly.
  int n = interface_source_ ? interface_source_(interfaces, MAX_INTERFACES) : 0;
  *count = n < 0 ? 0 : n > MAX_INTERFACES ? MAX_INTERFACES : n;
}
