// The transport of network games over the socket layer.
#include "platform/network.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <random>

#include "platform/failure.h"
#include "platform/textutil.h"

namespace {

constexpr int JOIN_WAIT_STEP_MS = 10;
// How long the host lets a send wait for room before the rest waits for the next send or
// poll.
constexpr int SEND_MOMENT_MS = 50;
// What a remote machine holds for its poll while it is busy with a screen of its own.
constexpr std::size_t HELD_LIMIT = 2 * 1024 * 1024;

int32_t le32(const unsigned char* b) {
  return int32_t(uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24);
}

void put_le32(unsigned char* b, int32_t v) {
  const uint32_t u = uint32_t(v);
  b[0] = uint8_t(u);
  b[1] = uint8_t(u >> 8);
  b[2] = uint8_t(u >> 16);
  b[3] = uint8_t(u >> 24);
}

// Bounded, terminated copy into a name field.
void copy_name(char* to, const char* from) {
  std::size_t n = from ? strnlen(from, NETWORK_NAME_SIZE - 1) : 0;
  std::memcpy(to, from ? from : "", n);
  std::memset(to + n, 0, NETWORK_NAME_SIZE - n);
}

bool terminated(const unsigned char* field) { return std::memchr(field, 0, NETWORK_NAME_SIZE) != nullptr; }

// A game name worth listing: terminated within its field, not empty, no control bytes.
bool printable_name(const unsigned char* field) {
  if (!terminated(field) || field[0] == 0) return false;
  for (const unsigned char* p = field; *p; ++p)
    if (*p < 0x20 || *p == 0x7F) return false;
  return true;
}

// The token a host's hello carries: not the game's chance, which must not be drawn here.
uint32_t next_token() {
  static std::random_device device;
  return device();
}

}  // namespace

void make_hello(unsigned char* out, uint32_t token) {
  std::memset(out, 0, HELLO_SIZE);
  std::memcpy(out, HELLO_ID, sizeof HELLO_ID);
  put_le32(out + sizeof HELLO_ID, HELLO_PROTOCOL);
  const char* version = get_version_string();
  std::memcpy(out + sizeof HELLO_ID + 4, version, strnlen(version, HELLO_VERSION_SIZE - 1));
  put_le32(out + HELLO_TOKEN_AT, int32_t(token));
}

int is_matching_hello(const unsigned char* frame, int32_t length) {
  if (!frame || length != HELLO_SIZE) return 0;
  unsigned char mine[HELLO_SIZE];
  make_hello(mine);
  return std::memcmp(frame, mine, HELLO_TOKEN_AT) == 0;
}

uint32_t hello_token(const unsigned char* frame) { return uint32_t(le32(frame + HELLO_TOKEN_AT)); }

void FRAME_READER::reset() {
  state_ = -4;
  left_ = 0;
  complete_ = false;
}

FRAME_READER::Result FRAME_READER::read(const Source& source) {
  if (complete_) reset();
  for (;;) {
    if (state_ < 0) {
      const int need = -state_;
      const int n = source(length_bytes_ + 4 + state_, need);
      if (n < 0 || n > need) return LOST;
      if (n == 0) return WAITING;
      state_ += n;
      if (state_ < 0) continue;
      const int32_t length = le32(length_bytes_);
      if (length < 0 || length > FRAME_MAX_LENGTH) {
        reset();
        return BAD_LENGTH;
      }
      if (length == 0) {
        reset();
        return EMPTY;
      }
      state_ = length;
      left_ = length;
    } else {
      const int n = source(buffer_ + (state_ - left_), left_);
      if (n < 0 || n > left_) return LOST;
      if (n == 0) return WAITING;
      left_ -= n;
      if (left_ == 0) {
        complete_ = true;
        return FRAME;
      }
    }
  }
}

NETWORK::NETWORK(int* ok, ConnectionCallback join, ConnectionCallback drop,
                 const NETWORK_SETTINGS& settings)
    : TCPIP(NETWORK_CONNECTIONS + HELLO_WAITING_LIMIT + 1),
      join_callback_(std::move(join)),
      drop_callback_(std::move(drop)) {
  set_bind_address(settings.bind_address);
  if (settings.interfaces) set_interface_source(settings.interfaces);
  set_pump(settings.pump);
  set_timeouts(settings.timeouts);
  hello_ms_ = settings.hello_ms;
  keep_alive_ms_ = settings.keep_alive_ms;
  answer_ms_ = settings.answer_ms;
  port_ = settings.port < 0 ? game_port() : settings.port;
  discovery_port_ = settings.discovery_port == -1 ? (settings.port == 0 ? 0 : port_)
                    : settings.discovery_port < 0 ? 0 : settings.discovery_port;
  const int started = start();
  if (ok) *ok = started;
  if (started && settings.discovery_port == -2 && open_datagram_sockets(0)) discovery_port_ = datagram_port();
  else if (started && discovery_port_ > 0) open_datagram_sockets(discovery_port_);
}

NETWORK::~NETWORK() {
  if (is_host_ && open_) send_goodbye();
  shut_down();
}

int NETWORK::host_or_join(int join_game, const char* name) {
  if (!start()) return 0;
  return join_game ? join(name) : host(name);
}

int NETWORK::host(const char* name) {
  is_host_ = 1;
  open_ = listen_on_port(port_);
  if (open_ && port_ == 0) port_ = listen_port();
  copy_name(game_names_[0], name);
  char host_name[256] = {};
  if (gethostname(host_name, sizeof host_name - 1) != 0) host_name[0] = 0;
  copy_name(server_addresses_[0], host_name);
  if (open_) send_answer(nullptr);
  return open_;
}

int NETWORK::join(const char* name) {
  if (contacting_) contacting_(1);
  const char* address_text = name;
  for (int i = 0; name && i < server_count_; ++i)
    if (std::strcmp(game_names_[i], name) == 0) {
      address_text = server_addresses_[i];
      break;
    }
  is_host_ = 0;
  Connection& c = at(1);
  lose(1, false);
  held_.clear();
  held_bytes_ = 0;
  sockaddr_in address{};
  const int16_t slot = parse_ipv4_address(&address, address_text) ? connect_to(port_, address) : -1;
  if (slot >= 0) {
    c.slot = slot;
    c.link = Link::hello;
    c.deadline = real_time_ms() + uint32_t(hello_ms_);
    // The host's hello, this machine's answer, then the host's welcome; nothing else
    // counts as joined.
    while (c.link == Link::hello || c.link == Link::welcome) {
      read_connection(1);
      if (c.link != Link::hello && c.link != Link::welcome) break;
      if (int32_t(real_time_ms() - c.deadline) >= 0) {
        lose(1, false);
        break;
      }
      pump();
      ::poll(nullptr, 0, JOIN_WAIT_STEP_MS);
    }
    if (c.link == Link::ready) {
      close_datagram_sockets();
      open_ = 1;
    } else {
      lose(1, false);
    }
  }
  if (contacting_) contacting_(0);
  return open_;
}

int NETWORK::send(const void* data, int length, int16_t connection) {
  if (length <= 0) {
    report_failure("network", __LINE__);
    return 0;
  }
  if (length >= FRAME_CAPACITY || !data) return 0;
  if (!is_host_) return at(1).link == Link::ready ? send_frame(1, data, length) : 0;
  if (connection == 0) {
    int result = 0;
    for (int16_t c = 1; c <= NETWORK_CONNECTIONS; ++c)
      if (at(c).link == Link::ready) result = send_frame(c, data, length);
    return result;
  }
  if (connection < 0 || connection > NETWORK_CONNECTIONS || at(connection).link != Link::ready) return 0;
  return send_frame(connection, data, length);
}

// The length and the body go out as one whole frame; half a frame would desynchronise the
// reader at the other end for good. An empty frame is the length alone.
int NETWORK::send_frame(int16_t connection, const void* data, int length) {
  Connection& c = at(connection);
  if (c.link == Link::free || c.link == Link::closed) return 0;
  put_le32(staging_, length);
  if (length > 0) std::memcpy(staging_ + 4, data, std::size_t(length));
  if (is_host_) {
    // The frame goes behind what waits, and as much of it as the socket takes at once: a
    // machine that stopped reading never holds the host.
    if (!flush(connection)) return 0;
    if (c.backlog.empty()) {
      // A reading machine takes a frame larger than the socket holds as it comes; one
      // that does not is given only a moment before the rest waits.
      const int sent = send_some(c.slot, staging_, length + 4, SEND_MOMENT_MS);
      if (sent < 0) {
        lose(connection, true, "a send failed");
        return 0;
      }
      if (sent == length + 4) return 1;
      c.backlog.assign(staging_ + sent, staging_ + length + 4);
      c.backlog_at = 0;
      c.last_progress = real_time_ms();
      return 1;
    }
    if (c.backlog.size() - c.backlog_at + std::size_t(length) + 4 > SEND_BACKLOG_LIMIT) {
      lose(connection, true, "it read nothing of what was sent");
      return 0;
    }
    c.backlog.insert(c.backlog.end(), staging_, staging_ + length + 4);
    return 1;
  }
  if (send_bytes(c.slot, staging_, length + 4) == length + 4) return 1;
  // The remote machine learns of the loss at its next poll, outside the sender.
  close_slot(c.slot);
  c.slot = -1;
  c.link = Link::closed;
  return 0;
}

bool NETWORK::flush(int16_t connection) {
  Connection& c = at(connection);
  if (c.backlog.empty()) return true;
  const int sent =
      c.slot >= 0 ? send_some(c.slot, c.backlog.data() + c.backlog_at, int(c.backlog.size() - c.backlog_at)) : -2;
  if (sent < 0) {
    lose(connection, true, "a send failed");
    return false;
  }
  const uint32_t now = real_time_ms();
  if (sent > 0) {
    c.backlog_at += std::size_t(sent);
    c.last_progress = now;
  }
  if (c.backlog_at == c.backlog.size()) {
    c.backlog.clear();
    c.backlog_at = 0;
    // The question went out only now: its answer has its full time from here.
    if (c.answer_due) c.deadline = now + uint32_t(answer_ms_);
    return true;
  }
  // A peer that takes nothing for the whole send timeout is as lost as a closed one.
  if (int32_t(now - (c.last_progress + uint32_t(timeouts().send_ms))) >= 0) {
    lose(connection, true, "a send did not go out in time");
    return false;
  }
  // What has gone makes room at the front now and then.
  if (c.backlog_at > SEND_BACKLOG_LIMIT / 2) {
    c.backlog.erase(c.backlog.begin(), c.backlog.begin() + std::ptrdiff_t(c.backlog_at));
    c.backlog_at = 0;
  }
  return true;
}

int NETWORK::seats_of(in_addr_t address) const {
  int n = 0;
  for (const Connection& c : connections_) n += c.link != Link::free && c.address == address;
  return n;
}

void NETWORK::lose(int16_t connection, bool tell, const char* why) {
  Connection& c = at(connection);
  close_slot(c.slot);
  const bool was_joined = c.joined;
  c.slot = -1;
  c.link = Link::free;
  c.joined = false;
  c.answer_due = false;
  c.backlog.clear();
  c.backlog.shrink_to_fit();
  c.backlog_at = 0;
  c.reader.reset();
  if (connection == 1 && !is_host_) open_ = 0;
  if (!tell || !was_joined) return;
  if (is_host_) std::fprintf(stderr, "Connection %d dropped: %s\n", connection, why ? why : "the connection was lost");
  if (drop_callback_) drop_callback_(connection);
}

void NETWORK::close_connection(int16_t connection) {
  if (connection < 1 || connection > NETWORK_CONNECTIONS) return;
  Connection& c = at(connection);
  if (c.link == Link::free || c.link == Link::closed) return;
  // What waits goes out as far as the socket takes it now (a closing message, say).
  if (is_host_ && !flush(connection)) return;
  close_slot(c.slot);
  c.slot = -1;
  c.link = Link::closed;
}

int NETWORK::is_connected(int16_t connection) const {
  return connection >= 1 && connection <= NETWORK_CONNECTIONS &&
         connections_[connection - 1].link == Link::ready;
}

int NETWORK::waiting_count() const {
  int n = 0;
  for (const Waiting& w : waiting_) n += w.slot >= 0;
  return n;
}

int NETWORK::read_connection(int16_t connection) {
  Connection& c = at(connection);
  // Empty frames are answered or noted as they come, a bounded number per call so that a
  // stream of them cannot hold the poll.
  for (int empties = 0; empties < 64; ++empties) {
    if (c.link == Link::free || c.link == Link::closed) return 0;
    const int16_t slot = c.slot;
    const FRAME_READER::Result r =
        c.reader.read([this, slot](void* buffer, int size) { return receive_bytes(slot, buffer, size); });
    if (r == FRAME_READER::WAITING) return 0;
    if (r == FRAME_READER::BAD_LENGTH || r == FRAME_READER::LOST) {
      lose(connection, true, r == FRAME_READER::LOST ? "the connection was lost" : "a frame of a bad length");
      return 0;
    }
    if (c.link != Link::ready) {
      join_step(connection, r);
      // What follows the welcome is the game's, for poll.
      if (c.link == Link::ready) return 0;
      continue;
    }
    if (r == FRAME_READER::FRAME) return 1;
    if (is_host_) {
      // The answer: everything sent before the question has been read.
      c.answer_due = false;
      c.next_ask = real_time_ms() + uint32_t(keep_alive_ms_);
    } else {
      send_frame(connection, nullptr, 0);
    }
  }
  return 0;
}

void NETWORK::join_step(int16_t connection, FRAME_READER::Result result) {
  Connection& c = at(connection);
  if (c.link == Link::hello && result == FRAME_READER::FRAME &&
      is_matching_hello(c.reader.frame(), c.reader.frame_length())) {
    unsigned char hello[HELLO_SIZE];
    make_hello(hello, hello_token(c.reader.frame()));
    c.link = Link::welcome;
    if (!send_frame(connection, hello, HELLO_SIZE)) lose(connection, false);
  } else if (c.link == Link::welcome && result == FRAME_READER::EMPTY) {
    c.link = Link::ready;
    c.joined = true;
    send_frame(connection, nullptr, 0);
  } else {
    lose(connection, false);
  }
}

// Every connection that waits is taken at once, so that the system's queue never holds a
// machine back; each poll takes a bounded number.
void NETWORK::accept_waiting() {
  for (int i = 0; i < 2 * HELLO_WAITING_LIMIT; ++i) {
    sockaddr_in from{};
    const int16_t slot = accept_one(&from);
    if (slot < 0) return;
    admit(slot, from.sin_addr.s_addr);
  }
}

// A newcomer always gets its turn: a full address gives up its oldest waiting connection,
// a full table its oldest overall. A machine that says its hello at once is never the
// oldest for long, so connections that never speak cannot keep it out.
void NETWORK::admit(int16_t slot, in_addr_t address) {
  Waiting* free = nullptr;
  Waiting* oldest = nullptr;
  Waiting* oldest_here = nullptr;
  int here = 0;
  const auto older = [](const Waiting* a, const Waiting* b) { return !b || int32_t(a->since - b->since) < 0; };
  for (Waiting& w : waiting_) {
    if (w.slot < 0) {
      if (!free) free = &w;
      continue;
    }
    if (older(&w, oldest)) oldest = &w;
    if (w.address != address) continue;
    ++here;
    if (older(&w, oldest_here)) oldest_here = &w;
  }
  Waiting* w = here >= HELLO_WAITING_PER_ADDRESS ? oldest_here : free ? free : oldest;
  close_waiting(*w);
  w->slot = slot;
  w->address = address;
  w->since = real_time_ms();
  w->token = next_token();
  w->got = 0;
  unsigned char frame[4 + HELLO_SIZE];
  put_le32(frame, HELLO_SIZE);
  make_hello(frame + 4, w->token);
  if (send_bytes(slot, frame, sizeof frame) != int(sizeof frame)) w->slot = -1;
}

void NETWORK::close_waiting(Waiting& w) {
  close_slot(w.slot);
  w.slot = -1;
}

// The waiting connection's first frame must be this program's hello with its token; it
// is read to its last byte and no further, so what follows stays for its connection.
void NETWORK::read_waiting(Waiting& w) {
  if (w.slot < 0) return;
  const int n = receive_bytes(w.slot, w.bytes + w.got, int(sizeof w.bytes) - w.got);
  if (n < 0) {
    w.slot = -1;  // the socket layer has closed it
    return;
  }
  w.got += n;
  if (w.got >= 4 && le32(w.bytes) != HELLO_SIZE) {
    close_waiting(w);
  } else if (w.got == int(sizeof w.bytes)) {
    if (is_matching_hello(w.bytes + 4, HELLO_SIZE) && hello_token(w.bytes + 4) == w.token) seat(w);
    else close_waiting(w);
  } else if (int32_t(real_time_ms() - (w.since + uint32_t(hello_ms_))) >= 0) {
    close_waiting(w);
  }
}

// The join is complete: the machine takes a connection, is welcomed, and only now is it
// told to the game. An address holds no more than its share of connections while a
// machine of another waits for one, and a full table makes room for a newcomer of an
// address below its share from the one that holds the most beyond it.
void NETWORK::seat(Waiting& w) {
  int16_t n = 1;
  while (n <= NETWORK_CONNECTIONS && at(n).link != Link::free) ++n;
  const bool full = n > NETWORK_CONNECTIONS;
  const bool others_wait = std::any_of(std::begin(waiting_), std::end(waiting_), [&w](const Waiting& o) {
    return &o != &w && o.slot >= 0 && o.address != w.address;
  });
  const int held = seats_of(w.address);
  if (held >= SEATS_PER_ADDRESS && (others_wait || full)) {
    close_waiting(w);
    return;
  }
  if (full) {
    int16_t crowded = 0;
    int most = SEATS_PER_ADDRESS;
    for (int16_t k = 1; k <= NETWORK_CONNECTIONS; ++k) {
      const int seats = seats_of(at(k).address);
      if (at(k).address == w.address || seats < most) continue;
      // Of the crowd, its newest connection.
      if (seats > most || !crowded || int32_t(at(k).seated - at(crowded).seated) > 0) crowded = k;
      most = seats;
    }
    if (!crowded || most <= SEATS_PER_ADDRESS) {
      close_waiting(w);  // every connection is taken, each address within its share
      return;
    }
    lose(crowded, true, "its address holds more than its share of the connections while another machine waits");
    n = crowded;
  }
  Connection& c = at(n);
  c.slot = w.slot;
  w.slot = -1;
  c.address = w.address;
  c.seated = real_time_ms();
  c.link = Link::ready;
  c.joined = false;
  c.reader.reset();
  ask_for_answer(n);  // the welcome
  if (c.link != Link::ready) return;
  c.joined = true;
  if (join_callback_) join_callback_(n);
}

// The empty frame that the remote machine answers once it has read all before it.
void NETWORK::ask_for_answer(int16_t connection) {
  Connection& c = at(connection);
  c.answer_due = true;
  c.deadline = real_time_ms() + uint32_t(answer_ms_);
  send_frame(connection, nullptr, 0);
}

int NETWORK::poll(void* buffer, int16_t* from) {
  if (is_host_ && open_) accept_waiting();
  if (is_host_)
    for (Waiting& w : waiting_) read_waiting(w);

  if (datagram_open()) {
    unsigned char datagram[DATAGRAM_BUFFER_SIZE];
    sockaddr_in sender{};
    int index = -1;
    const int size = receive_datagram(datagram, sizeof datagram, &sender, &index);
    if (size > 0) handle_datagram(datagram, size, sender);
  }

  if (!held_.empty()) {
    last_length_ = int32_t(held_.front().size());
    if (buffer) std::memcpy(buffer, held_.front().data(), held_.front().size());
    held_bytes_ -= held_.front().size();
    held_.pop_front();
    if (from) *from = 1;
    return 1;
  }

  const uint32_t now = real_time_ms();
  for (int16_t n = 1; n <= NETWORK_CONNECTIONS; ++n) {
    Connection& c = at(n);
    if (c.link == Link::closed) {
      lose(n, true, "closed by this machine");
      continue;
    }
    if (c.link == Link::free) continue;
    if (is_host_ && !flush(n)) continue;
    if (read_connection(n)) {
      last_length_ = c.reader.frame_length();
      if (buffer) std::memcpy(buffer, c.reader.frame(), std::size_t(last_length_));
      if (from) *from = n;
      return 1;
    }
    // Judged only with nothing more to read: an answer may wait behind messages.
    if (!is_host_ || c.link != Link::ready) continue;
    // An answer is awaited once the question is out; until then the backlog's own time runs.
    if (c.answer_due && c.backlog.empty() && int32_t(now - c.deadline) >= 0)
      lose(n, true, "it read nothing of what was sent");
    else if (!c.answer_due && int32_t(now - c.next_ask) >= 0) ask_for_answer(n);
  }
  return 0;
}

void NETWORK::keep_alive() {
  if (is_host_) return;
  while (held_bytes_ < HELD_LIMIT && at(1).link == Link::ready && read_connection(1)) {
    const FRAME_READER& r = at(1).reader;
    held_.emplace_back(r.frame(), r.frame() + r.frame_length());
    held_bytes_ += std::size_t(r.frame_length());
  }
}

int NETWORK::list_local_addresses(char (*out)[ADDRESS_TEXT_SIZE], int capacity) {
  LOCAL_INTERFACE interfaces[MAX_INTERFACES];
  int count = 0;
  get_local_addresses(interfaces, &count);
  if (count > capacity) count = capacity;
  for (int i = 0; i < count; ++i) format_ipv4_address(interfaces[i].address, out[i]);
  return count;
}

int NETWORK::request_game_list() {
  server_count_ = 0;
  if (!datagram_open()) return 0;
  return send_datagram(DISCOVERY_REQUEST, DISCOVERY_REQUEST_SIZE, discovery_port_, nullptr, 0) > 0;
}

void NETWORK::send_answer(const sockaddr_in* to) {
  unsigned char answer[DISCOVERY_ANSWER_SIZE];
  std::memcpy(answer, DISCOVERY_ANSWER, DISCOVERY_PREFIX_SIZE);
  std::memcpy(answer + DISCOVERY_PREFIX_SIZE, server_addresses_[0], NETWORK_NAME_SIZE);
  std::memcpy(answer + DISCOVERY_PREFIX_SIZE + NETWORK_NAME_SIZE, game_names_[0], NETWORK_NAME_SIZE);
  send_datagram(answer, sizeof answer, discovery_port_, to, 0);
}

void NETWORK::send_goodbye() {
  unsigned char goodbye[DISCOVERY_ANSWER_SIZE] = {};
  std::memcpy(goodbye, DISCOVERY_GOODBYE, DISCOVERY_PREFIX_SIZE);
  std::memcpy(goodbye + DISCOVERY_PREFIX_SIZE, server_addresses_[0], NETWORK_NAME_SIZE);
  send_datagram(goodbye, sizeof goodbye, discovery_port_, nullptr, 0);
}

void NETWORK::handle_datagram(const unsigned char* data, int size, const sockaddr_in& from) {
  if (!data) return;
  if (is_host_) {
    if (size != DISCOVERY_REQUEST_SIZE || std::memcmp(data, DISCOVERY_REQUEST, DISCOVERY_REQUEST_SIZE) != 0) return;
    send_answer(&from);
    // Every copy on this machine shares the discovery port, and a datagram sent to it
    // straight reaches only one of them, perhaps this one: the broadcast reaches the asker.
    if (is_own_address(from.sin_addr.s_addr)) send_answer(nullptr);
    return;
  }
  if (size != DISCOVERY_ANSWER_SIZE) return;
  const unsigned char* host_name = data + DISCOVERY_PREFIX_SIZE;
  const unsigned char* game_name = host_name + NETWORK_NAME_SIZE;
  char address[ADDRESS_TEXT_SIZE];
  format_ipv4_address(from, address);

  if (std::memcmp(data, DISCOVERY_ANSWER, DISCOVERY_PREFIX_SIZE) == 0) {
    if (server_count_ >= NETWORK_MAX_LISTED || !terminated(host_name) || !printable_name(game_name)) return;
    // A host heard on two of its addresses (its network's and the loop-back's) is one game.
    const char* host = reinterpret_cast<const char*>(host_name);
    const char* game = reinterpret_cast<const char*>(game_name);
    for (int i = 0; i < server_count_; ++i)
      if (std::strcmp(server_addresses_[i], address) == 0 ||
          (*host && std::strcmp(host_names_[i], host) == 0 && std::strcmp(game_names_[i], game) == 0))
        return;
    copy_name(host_names_[server_count_], host);
    copy_name(server_addresses_[server_count_], address);
    copy_name(game_names_[server_count_], reinterpret_cast<const char*>(game_name));
    ++server_count_;
    sort_list();
  } else if (std::memcmp(data, DISCOVERY_GOODBYE, DISCOVERY_PREFIX_SIZE) == 0) {
    if (!terminated(host_name)) return;
    for (int i = 0; i < NETWORK_NAME_SIZE; ++i)
      if (game_name[i]) return;
    for (int i = 0; i < server_count_; ++i) {
      if (std::strcmp(server_addresses_[i], address) != 0) continue;
      for (int j = i + 1; j < server_count_; ++j) {
        std::memcpy(server_addresses_[j - 1], server_addresses_[j], NETWORK_NAME_SIZE);
        std::memcpy(game_names_[j - 1], game_names_[j], NETWORK_NAME_SIZE);
        std::memcpy(host_names_[j - 1], host_names_[j], NETWORK_NAME_SIZE);
      }
      --server_count_;
      std::memset(server_addresses_[server_count_], 0, NETWORK_NAME_SIZE);
      std::memset(game_names_[server_count_], 0, NETWORK_NAME_SIZE);
      std::memset(host_names_[server_count_], 0, NETWORK_NAME_SIZE);
      return;
    }
  }
}

// Ascending byte order of the game names; neighbours swap, so equal names keep their order.
void NETWORK::sort_list() {
  for (bool swapped = true; swapped;) {
    swapped = false;
    for (int i = 0; i + 1 < server_count_; ++i) {
      if (std::strcmp(game_names_[i], game_names_[i + 1]) <= 0) continue;
      for (auto* names : {game_names_, server_addresses_, host_names_}) {
        char t[NETWORK_NAME_SIZE];
        std::memcpy(t, names[i], NETWORK_NAME_SIZE);
        std::memcpy(names[i], names[i + 1], NETWORK_NAME_SIZE);
        std::memcpy(names[i + 1], t, NETWORK_NAME_SIZE);
      }
      swapped = true;
    }
  }
}
