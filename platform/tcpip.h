// The socket layer of network games: a table of stream connection slots, one listening
// socket, one broadcast datagram socket, whole sends and non-blocking receives over POSIX
// sockets. Nothing here raises SIGPIPE and nothing waits without a timeout.
#pragma once
#include <netinet/in.h>

#include <cstdint>
#include <functional>
#include <vector>

constexpr int DEFAULT_GAME_PORT = 6667;

// The port of network games: `given` when it is a valid port, else the environment
// variable "KV3_PORT" when it holds one, else 6667.
int game_port(int given = 0);

constexpr int MAX_INTERFACES = 20;
constexpr int ADDRESS_TEXT_SIZE = 20;  // "255.255.255.255" and its terminator fit

struct LOCAL_INTERFACE {
  sockaddr_in address;    // family AF_INET, port 0
  sockaddr_in broadcast;  // address OR NOT mask
};

// Fills at most `capacity` interfaces and returns how many. The default asks the system
// (getifaddrs: up, IPv4, able to broadcast, not loop-back); tests inject their own list so
// that no address outside the test is ever a target.
using InterfaceSource = std::function<int(LOCAL_INTERFACE* out, int capacity)>;
int system_interfaces(LOCAL_INTERFACE* out, int capacity);
// Where the system's broadcasts go: its interfaces and the loop-back network
// (127.255.255.255), so that copies on one machine, or on one with only the loop-back,
// find one another.
int system_broadcast_interfaces(LOCAL_INTERFACE* out, int capacity);

// Called while a connect waits, so the window keeps answering.
using PumpCallback = std::function<void()>;

struct TCPIP_TIMEOUTS {
  int connect_ms = 10000;  // a connect that has not stood by then fails
  int send_ms = 5000;      // a frame the peer does not take by then drops the peer
};

// Fills family AF_INET, port 0 and the four bytes of "%d.%d.%d.%d"; 0 when the text is
// not such an address (the address is then 0.0.0.0).
int parse_ipv4_address(sockaddr_in* address, const char* text);
// "%d.%d.%d.%d" into text (at least ADDRESS_TEXT_SIZE bytes).
void format_ipv4_address(const sockaddr_in& address, char* text);

class TCPIP {
 public:
  explicit TCPIP(int16_t max_slots);
  virtual ~TCPIP();
  TCPIP(const TCPIP&) = delete;
  TCPIP& operator=(const TCPIP&) = delete;

  // 1 when the layer works (its loop-back self-test passes).
  int start();
  int self_test();
  void shut_down();

  void close_slot(int16_t slot);
  bool slot_open(int16_t slot) const;
  int16_t max_slots() const { return max_slots_; }

  // Listens on the bind address and port (0: a free port, see listen_port). 1 on success.
  int listen_on_port(int port);
  int listen_port() const;  // the port actually bound, 0 when not listening
  void close_listen_socket();
  // At most one waiting connection into the lowest free slot; the slot or -1. from, when
  // given, receives the peer's address.
  int16_t accept_one(sockaddr_in* from = nullptr);
  // Non-blocking connect that keeps calling the pump until it stands or times out.
  int16_t connect_to(int port, const sockaddr_in& address);

  // Sends all `length` bytes, waiting for room up to the send timeout. length on success;
  // -1 for bad arguments or a free slot; -2 when the connection failed or timed out (the
  // slot is then closed and freed).
  int send_bytes(int16_t slot, const void* data, int length);
  // As much of the bytes as the socket takes within wait_ms (0: at once): the count (0
  // when it had no room); -1 and -2 as send_bytes.
  int send_some(int16_t slot, const void* data, int length, int wait_ms = 0);
  // One receive: bytes read; 0 when nothing waits; -1 bad arguments or a free slot; -2
  // when the connection failed or the peer closed it (the slot is then closed and freed).
  int receive_bytes(int16_t slot, void* buffer, int size);

  // One broadcast datagram socket on the bind address and port (0: a free port, see
  // datagram_port). 1 when it is bound.
  int open_datagram_sockets(int port);
  int datagram_port() const;  // the port actually bound, 0 when none
  void close_datagram_sockets();
  bool datagram_open() const { return datagram_socket_ >= 0; }
  // With `to`: to that address. Without: to the broadcast address of every interface, on
  // `port`. Returns the bytes sent (summed over a broadcast).
  int send_datagram(const void* data, int length, int port, const sockaddr_in* to,
                    int socket_index);
  // The size of one waiting datagram (0 when none, or when it was larger than `size` and
  // has been discarded), its sender and the index of the socket that received it.
  int receive_datagram(void* buffer, int size, sockaddr_in* from, int* socket_index);

  // The local interfaces of the moment, from the interface source.
  void get_local_addresses(LOCAL_INTERFACE* interfaces, int* count);
  // Whether the address is one of this machine's: the loop-back network or a local interface.
  bool is_own_address(in_addr_t address);

  // An injected source is the whole list, for the addresses and for the broadcasts.
  void set_interface_source(InterfaceSource source) {
    interface_source_ = source;
    broadcast_source_ = std::move(source);
  }
  void set_pump(PumpCallback pump) { pump_ = std::move(pump); }
  // Address the listening and datagram sockets bind to (network order); any by default.
  void set_bind_address(in_addr_t address) { bind_address_ = address; }
  void set_timeouts(const TCPIP_TIMEOUTS& timeouts) { timeouts_ = timeouts; }
  const TCPIP_TIMEOUTS& timeouts() const { return timeouts_; }
  void pump() const {
    if (pump_) pump_();
  }

 private:
  int16_t lowest_free_slot() const;

  std::vector<int> slots_;
  int16_t max_slots_;
  int listen_socket_ = -1;
  int datagram_socket_ = -1;
  int started_ = 0;
  in_addr_t bind_address_;
  InterfaceSource interface_source_;
  InterfaceSource broadcast_source_;
  PumpCallback pump_;
  TCPIP_TIMEOUTS timeouts_;
};
