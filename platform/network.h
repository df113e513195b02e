// The transport of network games: one host, up to 16 remote machines on stream
// connections carrying length-framed messages, and discovery of games by broadcast
// datagrams. A connection counts only once the join is complete: the host sends its hello
// with a token, the remote machine answers with its own hello carrying that token (so it
// has read what the host sent), and the host's empty welcome frame ends the join. An
// empty frame from the host later asks the remote machine to answer with one: a machine
// that reads nothing cannot, and is dropped.
#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "platform/tcpip.h"

constexpr int NETWORK_CONNECTIONS = 16;
constexpr int32_t FRAME_CAPACITY = 50000;   // a frame's body is 1 .. 49999 bytes
constexpr int32_t FRAME_MAX_LENGTH = FRAME_CAPACITY - 1;
constexpr int NETWORK_LIST_SIZE = 10;
constexpr int NETWORK_MAX_LISTED = 9;
constexpr int NETWORK_NAME_SIZE = 50;
constexpr int DATAGRAM_BUFFER_SIZE = 1000;

// Discovery datagrams.
constexpr char DISCOVERY_REQUEST[] = "KV3 LIST SERVER REQ";  // sent with its NUL: 20 bytes
constexpr char DISCOVERY_ANSWER[] = "KV3 LIST SERVER ACK";   // + host name + game name
constexpr char DISCOVERY_GOODBYE[] = "KV3 LIST SERVER BYE";  // + host name + 50 zeros
constexpr int DISCOVERY_PREFIX_SIZE = 19;
constexpr int DISCOVERY_REQUEST_SIZE = 20;
constexpr int DISCOVERY_ANSWER_SIZE = DISCOVERY_PREFIX_SIZE + 2 * NETWORK_NAME_SIZE;  // 119

// The hello frame: protocol id "KV3 HELLO" with its NUL, i32 protocol number, the program
// version text (get_version_string) in a 32-byte terminated field, and the u32 token of
// the host's hello, which the remote machine's hello repeats.
constexpr char HELLO_ID[] = "KV3 HELLO";
constexpr int32_t HELLO_PROTOCOL = 2;
constexpr int HELLO_VERSION_SIZE = 32;
constexpr int HELLO_TOKEN_AT = int(sizeof HELLO_ID) + 4 + HELLO_VERSION_SIZE;  // 46
constexpr int HELLO_SIZE = HELLO_TOKEN_AT + 4;                                   // 50
// Writes this program's hello with the token into out (HELLO_SIZE bytes).
void make_hello(unsigned char* out, uint32_t token = 0);
// 1 when the frame is a hello of this very program (protocol and version), whatever token.
int is_matching_hello(const unsigned char* frame, int32_t length);
uint32_t hello_token(const unsigned char* frame);

// Connections waiting for their hello on a host: a bounded few, and fewer from any one
// address, so that connections that never speak cannot keep a machine that does out.
constexpr int HELLO_WAITING_LIMIT = 8;
constexpr int HELLO_WAITING_PER_ADDRESS = 2;
// The connections one address may hold while a machine of another waits for one: its
// hello is refused beyond them, and a full table takes from the address that holds the
// most beyond them for a newcomer of another.
constexpr int SEATS_PER_ADDRESS = 4;
// What the host keeps of frames a connection has not taken yet; beyond it the connection
// is dropped (it reads nothing).
constexpr std::size_t SEND_BACKLOG_LIMIT = 2 * 1024 * 1024;

// Assembles frames from a byte stream that arrives in pieces of any size: a 4-byte
// little-endian length, then that many bytes. A length of 0 is an empty frame; lengths
// outside 0..49999 are errors.
class FRAME_READER {
 public:
  enum Result { WAITING, FRAME, EMPTY, BAD_LENGTH, LOST };
  // Reads up to size bytes: the count read, 0 when nothing is waiting, < 0 when lost.
  using Source = std::function<int(void* buffer, int size)>;

  void reset();
  // Reads until one frame is whole, the source has nothing more, or an error.
  Result read(const Source& source);
  const unsigned char* frame() const { return buffer_; }
  int32_t frame_length() const { return state_ > 0 ? state_ : 0; }
  // -4..-1 while length bytes are missing, else the length of the body being read.
  int32_t state() const { return state_; }

 private:
  int32_t state_ = -4;
  int32_t left_ = 0;  // body bytes still missing
  bool complete_ = false;
  unsigned char length_bytes_[4] = {};
  unsigned char buffer_[FRAME_CAPACITY] = {};
};

struct NETWORK_SETTINGS {
  int port = -1;            // stream port: -1 the game port (game_port), 0 any free port
  // -1 the same as a fixed stream port (none with port 0), 0 none, -2 any free port
  int discovery_port = -1;
  in_addr_t bind_address = 0;  // network order; 0 = every interface
  InterfaceSource interfaces;  // none: the system's interfaces
  PumpCallback pump;           // called while a join waits
  // send_ms: a remote machine's frame the host does not take by then drops the host, and
  // a host's backlog to a connection that takes nothing of it for that long drops it
  TCPIP_TIMEOUTS timeouts;
  int hello_ms = 5000;  // a peer that has not completed its join by then is closed
  int keep_alive_ms = 2000;  // the host's empty frame to a quiet connection, this often
  int answer_ms = 5000;      // the answer to the host's empty frame comes by then, or it drops it
};

class NETWORK : public TCPIP {
 public:
  using ConnectionCallback = std::function<void(int16_t connection)>;

  NETWORK(int* ok, ConnectionCallback join, ConnectionCallback drop,
          const NETWORK_SETTINGS& settings = NETWORK_SETTINGS());
  ~NETWORK() override;

  // join 0: host a game called name; join 1: join the listed game of that name, or the
  // address name. Returns open.
  int host_or_join(int join, const char* name);
  // One frame to connection 1..16, or 0 for every connection (a remote machine always
  // sends to the host). 1 on success. A host never waits for a connection to take it:
  // what the socket does not take at once waits, in order, for the next send or poll.
  int send(const void* data, int length, int16_t connection);
  // One step of work; 1 with a whole message copied into buffer (FRAME_CAPACITY bytes)
  // and from set to its connection, else 0. The length is last_frame_length().
  int poll(void* buffer, int16_t* from);
  // A remote machine busy with a screen of its own: reads what the host sent, answering
  // its empty frames, and keeps the messages (a bounded amount) for poll in their order.
  void keep_alive();
  // The messages keep_alive holds for poll.
  int held_messages() const { return int(held_.size()); }
  void close_connection(int16_t connection);
  int list_local_addresses(char (*out)[ADDRESS_TEXT_SIZE], int capacity);

  // The join screen's request for games: empties the list and broadcasts the request.
  int request_game_list();

  int32_t last_frame_length() const { return last_length_; }
  int is_open() const { return open_; }
  int is_host() const { return is_host_; }
  int stream_port() const { return port_; }
  int16_t server_count() const { return server_count_; }
  const char* game_name(int i) const { return game_names_[i]; }
  const char* server_address(int i) const { return server_addresses_[i]; }
  // 1 while the connection has completed its join and is not lost.
  int is_connected(int16_t connection) const;
  // Host: the connections waiting for their hello.
  int waiting_count() const;
  // Told 1 while a join is looking for its game, 0 once it is found or given up.
  void set_contacting_hook(std::function<void(int)> hook) { contacting_ = std::move(hook); }

  // The discovery step for one received datagram (poll calls it; tests feed it).
  void handle_datagram(const unsigned char* data, int size, const sockaddr_in& from);

 private:
  // hello and welcome: a remote machine's join, waiting for the host's hello and then for
  // its welcome.
  enum class Link { free, hello, welcome, ready, closed };
  struct Connection {
    Link link = Link::free;
    int16_t slot = -1;
    bool joined = false;  // completed the join: its loss is reported
    uint32_t deadline = 0;  // the join's limit; once ready, the limit for the answer asked for
    bool answer_due = false;  // host: an empty frame went out and its answer has not come
    uint32_t next_ask = 0;    // host: when to send the next empty frame
    in_addr_t address = 0;    // host: where the machine is
    uint32_t seated = 0;      // host: when it took the connection
    std::vector<unsigned char> backlog;  // host: frame bytes the socket has not taken yet
    std::size_t backlog_at = 0;          // ... of which this many have gone since
    uint32_t last_progress = 0;          // ... and when the socket last took any
    FRAME_READER reader;
  };
  // Host: an accepted connection that has not yet said its hello.
  struct Waiting {
    int16_t slot = -1;
    in_addr_t address = 0;
    uint32_t since = 0;
    uint32_t token = 0;
    int got = 0;
    unsigned char bytes[4 + HELLO_SIZE] = {};
  };

  int host(const char* name);
  int join(const char* name);
  int send_frame(int16_t connection, const void* data, int length);
  void lose(int16_t connection, bool tell, const char* why = nullptr);
  // Reads what connection c has, answering empty frames; 1 with a message frame ready in
  // its reader.
  int read_connection(int16_t connection);
  // The join steps of a remote machine for one frame from the host.
  void join_step(int16_t connection, FRAME_READER::Result result);
  void accept_waiting();
  void admit(int16_t slot, in_addr_t address);
  void close_waiting(Waiting& w);
  void read_waiting(Waiting& w);
  void seat(Waiting& w);
  // The host's backlog to the connection, as much as the socket takes now; false when the
  // connection was dropped for it.
  bool flush(int16_t connection);
  int seats_of(in_addr_t address) const;
  void ask_for_answer(int16_t connection);
  void send_answer(const sockaddr_in* to);
  void send_goodbye();
  void sort_list();
  Connection& at(int16_t connection) { return connections_[connection - 1]; }

  Connection connections_[NETWORK_CONNECTIONS];
  Waiting waiting_[HELLO_WAITING_LIMIT];
  std::deque<std::vector<unsigned char>> held_;
  std::size_t held_bytes_ = 0;
  int open_ = 0;
  int is_host_ = 0;
  ConnectionCallback join_callback_;
  ConnectionCallback drop_callback_;
  std::function<void(int)> contacting_;
  int16_t server_count_ = 0;
  char game_names_[NETWORK_LIST_SIZE][NETWORK_NAME_SIZE] = {};
  char server_addresses_[NETWORK_LIST_SIZE][NETWORK_NAME_SIZE] = {};
  char host_names_[NETWORK_LIST_SIZE][NETWORK_NAME_SIZE] = {};  // as each host calls itself
  int port_ = 0;
  int discovery_port_ = 0;
  int hello_ms_ = 5000;
  int keep_alive_ms_ = 2000;
  int answer_ms_ = 5000;
  int32_t last_length_ = 0;
  unsigned char staging_[4 + FRAME_CAPACITY] = {};
};
