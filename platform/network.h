// The transport of network games: one host, up to 16 remote machines on stream
// connections carrying length-framed messages, and discovery of games by broadcast
// datagrams. A connection counts only after both ends have exchanged a hello with the
// protocol id and the program version.
#pragma once
#include <cstdint>
#include <functional>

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

// The hello frame: protocol id "KV3 HELLO" with its NUL, i32 protocol number, and the
// program version text (get_version_string) in a 32-byte terminated field.
constexpr char HELLO_ID[] = "KV3 HELLO";
constexpr int32_t HELLO_PROTOCOL = 1;
constexpr int HELLO_VERSION_SIZE = 32;
constexpr int HELLO_SIZE = int(sizeof HELLO_ID) + 4 + HELLO_VERSION_SIZE;  // 46
// Writes this program's hello into out (HELLO_SIZE bytes).
void make_hello(unsigned char* out);
// 1 when the frame is exactly this program's hello.
int is_matching_hello(const unsigned char* frame, int32_t length);

// Assembles frames from a byte stream that arrives in pieces of any size: a 4-byte
// little-endian length, then that many bytes. Lengths outside 1..49999 are errors.
class FRAME_READER {
 public:
  enum Result { WAITING, FRAME, BAD_LENGTH, LOST };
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
  TCPIP_TIMEOUTS timeouts;
  int hello_ms = 5000;  // a peer that has not said a matching hello by then is closed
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
  // sends to the host). 1 on success.
  int send(const void* data, int length, int16_t connection);
  // One step of work; 1 with a whole message copied into buffer (FRAME_CAPACITY bytes)
  // and from set to its connection, else 0. The length is last_frame_length().
  int poll(void* buffer, int16_t* from);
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
  // 1 while the connection has said its hello and is not lost.
  int is_connected(int16_t connection) const;
  // Told 1 while a join is looking for its game, 0 once it is found or given up.
  void set_contacting_hook(std::function<void(int)> hook) { contacting_ = std::move(hook); }

  // The discovery step for one received datagram (poll calls it; tests feed it).
  void handle_datagram(const unsigned char* data, int size, const sockaddr_in& from);

 private:
  enum class Link { free, hello, ready, closed };
  struct Connection {
    Link link = Link::free;
    int16_t slot = -1;
    bool joined = false;  // said its hello: its loss is reported
    uint32_t hello_deadline = 0;
    FRAME_READER reader;
  };

  int host(const char* name);
  int join(const char* name);
  int send_frame(int16_t connection, const void* data, int length);
  void start_hello(int16_t connection, int16_t slot);
  void lose(int16_t connection, bool tell);
  // Reads what connection c has; 1 with a message frame ready in its reader.
  int read_connection(int16_t connection);
  void send_answer(const sockaddr_in* to);
  void send_goodbye();
  void sort_list();
  Connection& at(int16_t connection) { return connections_[connection - 1]; }

  Connection connections_[NETWORK_CONNECTIONS];
  int open_ = 0;
  int is_host_ = 0;
  ConnectionCallback join_callback_;
  ConnectionCallback drop_callback_;
  std::function<void(int)> contacting_;
  int16_t server_count_ = 0;
  char game_names_[NETWORK_LIST_SIZE][NETWORK_NAME_SIZE] = {};
  char server_addresses_[NETWORK_LIST_SIZE][NETWORK_NAME_SIZE] = {};
  int port_ = 0;
  int discovery_port_ = 0;
  int hello_ms_ = 5000;
  int32_t last_length_ = 0;
  unsigned char staging_[4 + FRAME_CAPACITY] = {};
};
