#include "platform/network.h"
#include "platform/textutil.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sched.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/loopback.h"
#include "support/boxes.h"

namespace {

std::vector<unsigned char> frame_bytes(int32_t length, const std::vector<unsigned char>& body) {
  std::vector<unsigned char> out;
  out.reserve(4 + body.size());
  for (int i = 0; i < 4; ++i) out.push_back(uint8_t(uint32_t(length) >> (8 * i)));
  for (unsigned char b : body) out.push_back(b);
  return out;
}

std::vector<unsigned char> pattern(int n, int seed) {
  std::vector<unsigned char> v(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) v[std::size_t(i)] = uint8_t(i * 7 + seed);
  return v;
}

// A host on a free loop-back port that records its joins and drops.
struct Host {
  std::vector<int16_t> joins, drops;
  std::unique_ptr<NETWORK> net;
  std::vector<unsigned char> buffer = std::vector<unsigned char>(FRAME_CAPACITY);
  explicit Host(NETWORK_SETTINGS s = loopback_settings(0)) {
    int ok = 0;
    net = std::make_unique<NETWORK>(
        &ok, [this](int16_t c) { joins.push_back(c); }, [this](int16_t c) { drops.push_back(c); }, s);
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(net->host_or_join(0, "Test Game"), 1);
  }
  int port() const { return net->stream_port(); }
  // Polls until a frame arrives (bounded); its bytes, or empty.
  std::vector<unsigned char> next_frame(int16_t* from = nullptr, int rounds = 3000) {
    int16_t f = 0;
    for (int i = 0; i < rounds; ++i) {
      if (net->poll(buffer.data(), &f)) {
        if (from) *from = f;
        return {buffer.begin(), buffer.begin() + net->last_frame_length()};
      }
      ::poll(nullptr, 0, 1);
    }
    return {};
  }
  void poll_a_while(int rounds = 50) {
    for (int i = 0; i < rounds; ++i) {
      net->poll(buffer.data(), nullptr);
      ::poll(nullptr, 0, 1);
    }
  }
};

// A joined remote machine in the same process; the host is polled while it waits.
struct Client {
  std::vector<int16_t> drops;
  std::unique_ptr<NETWORK> net;
  std::vector<unsigned char> buffer = std::vector<unsigned char>(FRAME_CAPACITY);
  Client(Host& host, const char* address = "127.0.0.1") {
    NETWORK_SETTINGS s = loopback_settings(host.port());
    s.pump = [&host] { host.net->poll(host.buffer.data(), nullptr); };
    int ok = 0;
    net = std::make_unique<NETWORK>(&ok, nullptr, [this](int16_t c) { drops.push_back(c); }, s);
    EXPECT_EQ(ok, 1);
    net->host_or_join(1, address);
    host_ = &host;
  }
  // The host is polled too: what its sockets did not take at once goes out at its polls.
  std::vector<unsigned char> next_frame(int rounds = 3000) {
    int16_t f = 0;
    for (int i = 0; i < rounds; ++i) {
      if (net->poll(buffer.data(), &f)) {
        EXPECT_EQ(f, 1);
        return {buffer.begin(), buffer.begin() + net->last_frame_length()};
      }
      if (host_) host_->net->poll(host_->buffer.data(), nullptr);
      ::poll(nullptr, 0, 1);
    }
    return {};
  }
  Host* host_ = nullptr;
};

// A bare socket playing a remote machine, for what a well-behaved one never sends.
struct RawPeer {
  int fd = -1;
  explicit RawPeer(int port, int receive_buffer = 0) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    if (receive_buffer) setsockopt(fd, SOL_SOCKET, SO_RCVBUF, &receive_buffer, sizeof receive_buffer);
    sockaddr_in a = loopback(port);
    EXPECT_EQ(connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  }
  ~RawPeer() { close(fd); }
  void write(const std::vector<unsigned char>& bytes) {
    EXPECT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), ssize_t(bytes.size()));
  }
  // The host's hello, read while the host is polled; empty when it did not come.
  std::vector<unsigned char> host_hello(Host& host) {
    std::vector<unsigned char> got;
    for (int i = 0; i < 3000 && got.size() < std::size_t(4 + HELLO_SIZE); ++i) {
      host.net->poll(host.buffer.data(), nullptr);
      unsigned char b[4 + HELLO_SIZE];
      const ssize_t n = recv(fd, b, sizeof b - got.size(), MSG_DONTWAIT);
      if (n > 0) got.insert(got.end(), b, b + n);
      else ::poll(nullptr, 0, 1);
    }
    if (got.size() != std::size_t(4 + HELLO_SIZE)) return {};
    return std::vector<unsigned char>(got.begin() + 4, got.end());
  }
  // A hello with this token.
  void say_hello(uint32_t token) {
    unsigned char hello[HELLO_SIZE];
    make_hello(hello, token);
    write(frame_bytes(HELLO_SIZE, std::vector<unsigned char>(hello, hello + HELLO_SIZE)));
  }
  // Completes the join as a remote machine does, answering the host's hello; then the
  // peer reads nothing more of its own accord.
  void say_hello(Host& host) {
    const auto hello = host_hello(host);
    ASSERT_EQ(hello.size(), std::size_t(HELLO_SIZE));
    EXPECT_TRUE(is_matching_hello(hello.data(), HELLO_SIZE));
    say_hello(hello_token(hello.data()));
  }
  // Whether the host closed the connection (reading and dropping what it sent first).
  bool closed_by_host(Host& host, int rounds = 3000) {
    for (int i = 0; i < rounds; ++i) {
      host.net->poll(host.buffer.data(), nullptr);
      pollfd p{fd, POLLIN, 0};
      if (::poll(&p, 1, 1) > 0) {
        char b[4096];
        const ssize_t n = recv(fd, b, sizeof b, MSG_DONTWAIT);
        if (n <= 0) return true;
      }
    }
    return false;
  }
};

}  // namespace

TEST(Network, HostAndClientJoinWithTheirHellos) {
  Host host;
  EXPECT_TRUE(host.net->is_host());
  EXPECT_STREQ(host.net->game_name(0), "Test Game");
  Client client(host);
  EXPECT_EQ(client.net->is_open(), 1);
  EXPECT_TRUE(client.net->is_connected(1));
  host.poll_a_while(5);
  EXPECT_EQ(host.joins, std::vector<int16_t>{1});
  EXPECT_TRUE(host.net->is_connected(1));
  EXPECT_TRUE(host.drops.empty());
}

TEST(Network, FramesOfEverySizeBothWays) {
  Host host;
  Client client(host);
  for (int size : {1, 2, 4, 1000, 15001, FRAME_MAX_LENGTH}) {
    const auto up = pattern(size, 1);
    EXPECT_EQ(client.net->send(up.data(), size, 7), 1);  // a remote machine always sends to the host
    int16_t from = 0;
    EXPECT_EQ(host.next_frame(&from), up) << size;
    EXPECT_EQ(from, 1);
    const auto down = pattern(size, 2);
    EXPECT_EQ(host.net->send(down.data(), size, 1), 1);
    EXPECT_EQ(client.next_frame(), down) << size;
  }
}

TEST(Network, ManySmallFramesArriveWholeAndInOrder) {
  Host host;
  Client client(host);
  for (int i = 0; i < 200; ++i) {
    const auto f = pattern(1 + i % 13, i);
    ASSERT_EQ(client.net->send(f.data(), int(f.size()), 1), 1);
  }
  for (int i = 0; i < 200; ++i) ASSERT_EQ(host.next_frame(), pattern(1 + i % 13, i)) << i;
  // Sent to every connection at once.
  EXPECT_EQ(host.net->send("all", 3, 0), 1);
  const auto got = client.next_frame();
  EXPECT_EQ(std::string(got.begin(), got.end()), "all");
}

TEST(Network, AFrameSplitAcrossReadsIsDeliveredOnceWhole) {
  Host host;
  RawPeer peer(host.port());
  peer.say_hello(host);
  host.poll_a_while(20);
  ASSERT_EQ(host.joins, std::vector<int16_t>{1});
  const auto body = pattern(300, 3);
  const auto bytes = frame_bytes(300, body);
  for (std::size_t i = 0; i + 1 < bytes.size(); i += (i < 4 ? 1 : 37)) {
    const std::size_t end = std::min(bytes.size() - 1, i + (i < 4 ? 1 : 37));
    peer.write(std::vector<unsigned char>(bytes.begin() + long(i), bytes.begin() + long(end)));
    EXPECT_TRUE(host.next_frame(nullptr, 10).empty());
  }
  peer.write({bytes.back()});
  EXPECT_EQ(host.next_frame(), body);
}

TEST(Network, BadFrameLengthsCloseTheConnection) {
  for (int32_t length : {-1, -50000, FRAME_CAPACITY, 0x7fffffff}) {
    Host host;
    RawPeer peer(host.port());
    peer.say_hello(host);
    host.poll_a_while(20);
    ASSERT_EQ(host.joins.size(), 1u);
    peer.write(frame_bytes(length, pattern(8, 0)));
    EXPECT_TRUE(peer.closed_by_host(host)) << length;
    EXPECT_EQ(host.drops, std::vector<int16_t>{1}) << length;
    EXPECT_FALSE(host.net->is_connected(1));
  }
}

TEST(Network, APeerWithoutTheRightHelloIsClosedUnseated) {
  unsigned char good[HELLO_SIZE];
  make_hello(good);
  std::vector<std::vector<unsigned char>> bodies;
  bodies.push_back(std::vector<unsigned char>(good, good + HELLO_SIZE - 1));  // short
  auto longer = std::vector<unsigned char>(good, good + HELLO_SIZE);
  longer.push_back(0);
  bodies.push_back(longer);
  auto version = std::vector<unsigned char>(good, good + HELLO_SIZE);
  version[sizeof HELLO_ID + 4] ^= 1;  // another program version
  bodies.push_back(version);
  auto protocol = std::vector<unsigned char>(good, good + HELLO_SIZE);
  protocol[sizeof HELLO_ID] += 1;
  bodies.push_back(protocol);
  bodies.push_back(pattern(100, 5));  // a message before any hello
  // A hello said without reading the host's: its token is not the host's.
  bodies.push_back(std::vector<unsigned char>(good, good + HELLO_SIZE));
  for (std::size_t i = 0; i < bodies.size(); ++i) {
    Host host;
    RawPeer peer(host.port());
    peer.write(frame_bytes(int32_t(bodies[i].size()), bodies[i]));
    EXPECT_TRUE(peer.closed_by_host(host)) << i;
    EXPECT_TRUE(host.joins.empty()) << i;
    EXPECT_TRUE(host.drops.empty()) << i;
  }
}

TEST(Network, ASilentPeerIsClosedAfterTheHelloTimeout) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.hello_ms = 100;
  Host host(s);
  RawPeer peer(host.port());
  EXPECT_TRUE(peer.closed_by_host(host));
  EXPECT_TRUE(host.joins.empty());
  // The slot is free again for a proper machine.
  Client client(host);
  EXPECT_EQ(client.net->is_open(), 1);
}

// Connections that never speak, many more than may wait: the host keeps only a few from
// their address, and a machine that speaks joins while they stand. The hello limit is far
// off, so it is not what lets the machine in.
TEST(Network, SilentConnectionsCannotKeepAMachineOut) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.hello_ms = 600000;
  Host host(s);
  std::vector<std::unique_ptr<RawPeer>> silent;
  for (int i = 0; i < 20; ++i) {
    silent.push_back(std::make_unique<RawPeer>(host.port()));
    host.poll_a_while(2);
  }
  EXPECT_LE(host.net->waiting_count(), HELLO_WAITING_PER_ADDRESS);
  int closed = 0;
  for (auto& peer : silent) closed += peer->closed_by_host(host, 50);
  EXPECT_GE(closed, 20 - HELLO_WAITING_PER_ADDRESS);
  // And while a fresh one comes in beside them.
  silent.push_back(std::make_unique<RawPeer>(host.port()));
  Client client(host);
  EXPECT_EQ(client.net->is_open(), 1);
  host.poll_a_while(5);
  EXPECT_EQ(host.joins, std::vector<int16_t>{1});
}

// Machines that complete the join and then read nothing take every connection; they do
// not answer what the host asks, so each is dropped and its connection freed for a
// machine that reads. Hellos said without reading the host's take nothing at all.
TEST(Network, MachinesThatReadNothingAreDroppedAndTheirConnectionsFreed) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.keep_alive_ms = 20;
  s.timeouts.send_ms = 300;
  Host host(s);
  std::vector<std::unique_ptr<RawPeer>> blind, mute;
  for (int i = 0; i < NETWORK_CONNECTIONS; ++i) {
    blind.push_back(std::make_unique<RawPeer>(host.port()));
    blind.back()->say_hello(0);
    EXPECT_TRUE(blind.back()->closed_by_host(host)) << i;
  }
  EXPECT_TRUE(host.joins.empty());
  for (int i = 0; i < NETWORK_CONNECTIONS; ++i) {
    mute.push_back(std::make_unique<RawPeer>(host.port()));
    mute.back()->say_hello(host);
  }
  host.poll_a_while(5);
  ASSERT_EQ(host.joins.size(), std::size_t(NETWORK_CONNECTIONS));
  for (int i = 0; i < 20000 && host.drops.size() < host.joins.size(); ++i) {
    host.net->poll(host.buffer.data(), nullptr);
    ::poll(nullptr, 0, 1);
  }
  EXPECT_EQ(host.drops.size(), std::size_t(NETWORK_CONNECTIONS));
  Client client(host);
  EXPECT_EQ(client.net->is_open(), 1);
  host.poll_a_while(5);
  EXPECT_EQ(host.joins.size(), std::size_t(NETWORK_CONNECTIONS + 1));
}

// A machine that reads keeps its connection however often it is asked, and so does one
// busy with a screen of its own that only answers: the messages it held come in order.
TEST(Network, AMachineThatReadsIsKeptAndOneBusyElsewhereGetsItsMessagesInOrder) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.keep_alive_ms = 5;
  s.timeouts.send_ms = 200;
  Host host(s);
  Client client(host);
  ASSERT_EQ(client.net->is_open(), 1);
  const auto both_for = [&](int ms, bool busy) {
    const uint32_t end = real_time_ms() + uint32_t(ms);
    while (int32_t(real_time_ms() - end) < 0) {
      host.net->poll(host.buffer.data(), nullptr);
      if (busy) client.net->keep_alive();
      else client.net->poll(client.buffer.data(), nullptr);
      ::poll(nullptr, 0, 1);
    }
  };
  both_for(1000, false);
  EXPECT_TRUE(host.drops.empty());
  for (const char* m : {"one", "two", "three"}) ASSERT_EQ(host.net->send(m, int(std::strlen(m)), 1), 1);
  both_for(1000, true);
  EXPECT_TRUE(host.drops.empty());
  EXPECT_EQ(client.net->held_messages(), 3);
  for (const char* m : {"one", "two", "three"}) {
    const auto got = client.next_frame();
    EXPECT_EQ(std::string(got.begin(), got.end()), m);
  }
  EXPECT_TRUE(host.net->is_connected(1));
  EXPECT_TRUE(client.drops.empty());
}

TEST(Network, AJoinToAHostOfAnotherVersionFails) {
  // A listener that answers with a hello of another version.
  TCPIP other(1);
  other.set_bind_address(htonl(INADDR_LOOPBACK));
  ASSERT_TRUE(other.listen_on_port(0));
  NETWORK_SETTINGS s = loopback_settings(other.listen_port());
  s.hello_ms = 500;
  int16_t slot = -1;
  s.pump = [&] {
    if (slot >= 0) return;
    slot = other.accept_one();
    if (slot < 0) return;
    unsigned char hello[HELLO_SIZE];
    make_hello(hello);
    hello[sizeof HELLO_ID + 4] = '0';
    const auto f = frame_bytes(HELLO_SIZE, std::vector<unsigned char>(hello, hello + HELLO_SIZE));
    other.send_bytes(slot, f.data(), int(f.size()));
  };
  int ok = 0;
  int drops = 0;
  NETWORK client(&ok, nullptr, [&](int16_t) { ++drops; }, s);
  EXPECT_EQ(client.host_or_join(1, "127.0.0.1"), 0);
  EXPECT_GE(slot, 0);
  EXPECT_FALSE(client.is_connected(1));
  EXPECT_EQ(client.send("x", 1, 1), 0);
  EXPECT_EQ(drops, 0);
  // Nothing listens on a name that is neither listed nor an address.
  EXPECT_EQ(client.host_or_join(1, "Nobody's Game"), 0);
}

namespace {
// A machine joined to the host with a small receive buffer, which then reads nothing.
std::unique_ptr<RawPeer> stalled_peer(Host& host) {
  auto peer = std::make_unique<RawPeer>(host.port(), 4096);
  peer->say_hello(host);
  host.poll_a_while(20);
  EXPECT_EQ(host.joins.size(), 1u);
  return peer;
}
}  // namespace

// What the socket does not take waits for the host's next send or poll; a machine that
// takes none of it for the send timeout is dropped.
TEST(Network, APeerThatStopsReadingIsDroppedOnTheSendTimeout) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.timeouts.send_ms = 200;
  Host host(s);
  const auto peer = stalled_peer(host);
  const auto big = pattern(FRAME_MAX_LENGTH, 9);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(host.net->send(big.data(), int(big.size()), 1), 1);
  for (int i = 0; i < 2000 && host.drops.empty(); ++i) {
    host.net->poll(host.buffer.data(), nullptr);
    ::poll(nullptr, 0, 1);
  }
  EXPECT_EQ(host.drops, std::vector<int16_t>{1});
  // A dropped connection is not written to again, and is not dropped twice.
  EXPECT_EQ(host.net->send(big.data(), 10, 1), 0);
  EXPECT_EQ(host.net->send(big.data(), 10, 0), 0);
  host.poll_a_while(10);
  EXPECT_EQ(host.drops.size(), 1u);
}

// The host never waits for a machine that stopped reading: every send comes back at once,
// what the socket does not take waits, and the backlog's limit drops the machine long
// before its send timeout (a blocking send once held the host for the whole of it).
TEST(Network, ASendToAMachineThatStoppedReadingDoesNotHoldTheHost) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.timeouts.send_ms = 60000;
  s.answer_ms = 60000;
  Host host(s);
  const auto peer = stalled_peer(host);
  const auto big = pattern(FRAME_MAX_LENGTH, 9);
  const uint32_t start = real_time_ms();
  int sent = 0;
  uint32_t longest = 0;
  while (sent < 1000) {
    const uint32_t before = real_time_ms();
    const int ok = host.net->send(big.data(), int(big.size()), 1);
    longest = std::max(longest, real_time_ms() - before);
    if (!ok) break;
    ++sent;
    host.net->poll(host.buffer.data(), nullptr);
  }
  EXPECT_LT(longest, 1000u);
  EXPECT_LT(real_time_ms() - start, 5000u);
  EXPECT_LT(sent, 1000);
  EXPECT_EQ(host.drops, std::vector<int16_t>{1});
}

// A headless game's clock stands still unless the game moves it: the transport's
// timeouts must still run out.
TEST(Network, TimeoutsRunOutWhileTheGameClockStandsStill) {
  struct StillClock {
    StillClock() { set_clock_hook([] { return uint32_t(100000); }); }
    ~StillClock() { set_clock_hook(nullptr); }
  } still;
  NETWORK_SETTINGS s = loopback_settings(0);
  s.hello_ms = 100;
  s.timeouts.send_ms = 200;
  Host host(s);
  {
    RawPeer silent(host.port());
    EXPECT_TRUE(silent.closed_by_host(host));
  }
  const auto peer = stalled_peer(host);
  const auto big = pattern(FRAME_MAX_LENGTH, 9);
  for (int sent = 0; sent < 1000 && host.net->send(big.data(), int(big.size()), 1) == 1;) ++sent;
  EXPECT_EQ(host.drops, std::vector<int16_t>{1});
}

TEST(Network, TheDropCallbackFiresOnceForEveryLoss) {
  Host host;
  {
    Client first(host);
    Client second(host);
    host.poll_a_while(5);
    ASSERT_EQ(host.joins, (std::vector<int16_t>{1, 2}));
    // Closed from this side: seen at the next poll.
    host.net->close_connection(2);
    host.net->close_connection(2);
    host.net->close_connection(0);
    host.net->close_connection(17);
    EXPECT_TRUE(host.drops.empty());
    EXPECT_EQ(host.net->send("x", 1, 2), 0);
    host.poll_a_while(5);
    EXPECT_EQ(host.drops, std::vector<int16_t>{2});
    // The remote machine sees the closed connection as a drop of its host.
    for (int i = 0; i < 3000 && second.drops.empty(); ++i) {
      second.net->poll(second.buffer.data(), nullptr);
      ::poll(nullptr, 0, 1);
    }
    EXPECT_EQ(second.drops, std::vector<int16_t>{1});
    EXPECT_EQ(second.net->is_open(), 0);
    EXPECT_EQ(second.net->send("x", 1, 1), 0);
  }
  // Both remote machines are gone; only the one still seated is dropped now.
  for (int i = 0; i < 3000 && host.drops.size() < 2; ++i) {
    host.net->poll(host.buffer.data(), nullptr);
    ::poll(nullptr, 0, 1);
  }
  host.poll_a_while(10);
  EXPECT_EQ(host.drops, (std::vector<int16_t>{2, 1}));
}

TEST(Network, SendRefusesEmptyAndOversizedFrames) {
  Host host;
  Client client(host);
  {
    BoxRecorder boxes;
    EXPECT_EQ(host.net->send("x", 0, 1), 0);
    ASSERT_EQ(boxes.count(), 1u);
    EXPECT_NE(boxes.texts()[0].find("network.cpp"), std::string::npos);
  }
  const auto big = pattern(FRAME_CAPACITY, 0);
  EXPECT_EQ(host.net->send(big.data(), FRAME_CAPACITY, 1), 0);
  EXPECT_EQ(host.net->send("x", 1, 3), 0);   // a free connection
  EXPECT_EQ(host.net->send("x", 1, -1), 0);
  EXPECT_EQ(host.net->send("x", 1, 17), 0);
  // Nothing of those reached the remote machine.
  EXPECT_EQ(host.net->send("ok", 2, 1), 1);
  const auto got = client.next_frame();
  EXPECT_EQ(std::string(got.begin(), got.end()), "ok");
}

TEST(Network, AClientInAnotherProcess) {
  Host host;
  const int port = host.port();
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    int ok = 0;
    NETWORK client(&ok, nullptr, nullptr, loopback_settings(port));
    int code = 1;
    if (ok && client.host_or_join(1, "127.0.0.1") && client.send("ping", 5, 0)) {
      std::vector<unsigned char> b(FRAME_CAPACITY);
      int16_t from = 0;
      for (int i = 0; i < 5000 && code; ++i) {
        if (client.poll(b.data(), &from) && client.last_frame_length() == 5 &&
            std::memcmp(b.data(), "pong", 5) == 0)
          code = 0;
        ::poll(nullptr, 0, 1);
      }
    }
    _exit(code);
  }
  int16_t from = 0;
  const auto got = host.next_frame(&from, 10000);
  EXPECT_EQ(std::string(got.begin(), got.end()), std::string("ping", 5));
  EXPECT_EQ(host.net->send("pong", 5, from), 1);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  for (int i = 0; i < 3000 && host.drops.empty(); ++i) {
    host.net->poll(host.buffer.data(), nullptr);
    ::poll(nullptr, 0, 1);
  }
  EXPECT_EQ(host.drops, std::vector<int16_t>{from});
}

namespace {

std::vector<unsigned char> answer(const char* game, const char* prefix = DISCOVERY_ANSWER) {
  std::vector<unsigned char> d(DISCOVERY_ANSWER_SIZE, 0);
  std::memcpy(d.data(), prefix, DISCOVERY_PREFIX_SIZE);
  std::memcpy(d.data() + DISCOVERY_PREFIX_SIZE, "hostname", 8);
  if (game) std::memcpy(d.data() + DISCOVERY_PREFIX_SIZE + NETWORK_NAME_SIZE, game, strnlen(game, NETWORK_NAME_SIZE));
  return d;
}

sockaddr_in address_of(const char* text) {
  sockaddr_in a;
  parse_ipv4_address(&a, text);
  return a;
}

// A remote machine without sockets for discovery, fed datagrams by hand.
std::unique_ptr<NETWORK> listing_machine() {
  int ok = 0;
  auto net = std::make_unique<NETWORK>(&ok, nullptr, nullptr, loopback_settings(0));
  EXPECT_EQ(ok, 1);
  return net;
}

std::vector<std::string> listed(const NETWORK& net) {
  std::vector<std::string> out;
  for (int i = 0; i < net.server_count(); ++i)
    out.push_back(std::string(net.game_name(i)) + "@" + net.server_address(i));
  return out;
}

}  // namespace

TEST(Discovery, AnswersAreListedSortedOnceEachUpToNine) {
  auto net = listing_machine();
  const auto feed = [&](const char* game, const char* from) {
    const auto d = answer(game);
    net->handle_datagram(d.data(), int(d.size()), address_of(from));
  };
  feed("Zebra", "10.0.0.3");
  feed("Alpha", "10.0.0.1");
  feed("Alpha again", "10.0.0.1");  // the same address
  feed("Middle", "10.0.0.2");
  feed("\xE9t\xE9", "10.0.0.4");  // bytes above 127 sort last
  EXPECT_EQ(listed(*net), (std::vector<std::string>{"Alpha@10.0.0.1", "Middle@10.0.0.2", "Zebra@10.0.0.3",
                                                    "\xE9t\xE9@10.0.0.4"}));
  for (int i = 5; i < 12; ++i) feed(("Game " + std::to_string(i)).c_str(), ("10.0.0." + std::to_string(i)).c_str());
  EXPECT_EQ(net->server_count(), NETWORK_MAX_LISTED);
  for (int i = 0; i < net->server_count(); ++i) EXPECT_STRNE(net->server_address(i), "10.0.0.10");

  // Goodbyes: an unlisted address changes nothing; a listed one closes the gap.
  auto bye = answer(nullptr, DISCOVERY_GOODBYE);
  net->handle_datagram(bye.data(), int(bye.size()), address_of("10.9.9.9"));
  EXPECT_EQ(net->server_count(), NETWORK_MAX_LISTED);
  net->handle_datagram(bye.data(), int(bye.size()), address_of("10.0.0.2"));
  EXPECT_EQ(net->server_count(), NETWORK_MAX_LISTED - 1);
  EXPECT_EQ(listed(*net)[0], "Alpha@10.0.0.1");
  EXPECT_EQ(listed(*net)[1], "Game 5@10.0.0.5");
}

// A host heard on two of its addresses, its network's and the loop-back's, is listed once;
// the same game name from another host is another game.
TEST(Discovery, AHostHeardOnTwoAddressesIsListedOnce) {
  auto net = listing_machine();
  const struct {
    const char* game;
    const char* host;
    const char* from;
  } heard[] = {{"Cup", "hostname", "127.0.0.1"}, {"Cup", "hostname", "127.0.1.1"}, {"Cup", "other", "127.0.2.1"}};
  for (const auto& h : heard) {
    auto d = answer(h.game);
    std::memset(d.data() + DISCOVERY_PREFIX_SIZE, 0, NETWORK_NAME_SIZE);
    std::memcpy(d.data() + DISCOVERY_PREFIX_SIZE, h.host, std::strlen(h.host));
    net->handle_datagram(d.data(), int(d.size()), address_of(h.from));
  }
  EXPECT_EQ(listed(*net), (std::vector<std::string>{"Cup@127.0.0.1", "Cup@127.0.2.1"}));
}

TEST(Discovery, MalformedDatagramsAreIgnored) {
  auto net = listing_machine();
  std::vector<std::vector<unsigned char>> bad;
  auto shorter = answer("Short");
  shorter.pop_back();
  bad.push_back(shorter);
  auto longer = answer("Long");
  longer.push_back(0);
  bad.push_back(longer);
  bad.push_back(answer(""));                                          // no name
  bad.push_back(answer("Bell\a"));                                    // a control byte
  bad.push_back(answer("12345678901234567890123456789012345678901234567890"));  // unterminated
  auto host_unterminated = answer("Fine");
  std::memset(host_unterminated.data() + DISCOVERY_PREFIX_SIZE, 'h', NETWORK_NAME_SIZE);
  bad.push_back(host_unterminated);
  bad.push_back(answer("Fine", "KV3 LIST SERVER XYZ"));
  for (const auto& d : bad) net->handle_datagram(d.data(), int(d.size()), address_of("10.0.0.1"));
  EXPECT_EQ(net->server_count(), 0);

  const auto good = answer("Fine");
  net->handle_datagram(good.data(), int(good.size()), address_of("10.0.0.1"));
  ASSERT_EQ(net->server_count(), 1);
  // A goodbye must carry its zeros.
  auto bye = answer("junk", DISCOVERY_GOODBYE);
  net->handle_datagram(bye.data(), int(bye.size()), address_of("10.0.0.1"));
  EXPECT_EQ(net->server_count(), 1);
  // A machine that is not hosting never answers requests.
  net->handle_datagram(reinterpret_cast<const unsigned char*>(DISCOVERY_REQUEST), DISCOVERY_REQUEST_SIZE,
                       address_of("10.0.0.1"));
  EXPECT_EQ(net->server_count(), 1);
}

TEST(Discovery, AHostAnswersARequestToItsSender) {
  NETWORK_SETTINGS s = loopback_settings(0);
  s.discovery_port = -2;
  Host host_(s);
  Host* host = &host_;
  ASSERT_TRUE(host->net->datagram_open());
  const int port = host->net->datagram_port();
  TCPIP asker(1);
  asker.set_bind_address(htonl(INADDR_LOOPBACK));
  ASSERT_TRUE(asker.open_datagram_sockets(0));
  const sockaddr_in to = loopback(port);
  ASSERT_EQ(asker.send_datagram(DISCOVERY_REQUEST, DISCOVERY_REQUEST_SIZE, 0, &to, 0), DISCOVERY_REQUEST_SIZE);
  unsigned char got[DATAGRAM_BUFFER_SIZE];
  int n = 0;
  for (int i = 0; i < 3000 && n == 0; ++i) {
    host->net->poll(host->buffer.data(), nullptr);
    sockaddr_in from{};
    int index = 0;
    n = asker.receive_datagram(got, sizeof got, &from, &index);
    // The host's own announcement went to its own socket; only answers come here.
    ::poll(nullptr, 0, n ? 0 : 1);
  }
  ASSERT_EQ(n, DISCOVERY_ANSWER_SIZE);
  EXPECT_EQ(std::memcmp(got, DISCOVERY_ANSWER, DISCOVERY_PREFIX_SIZE), 0);
  EXPECT_STREQ(reinterpret_cast<char*>(got + DISCOVERY_PREFIX_SIZE + NETWORK_NAME_SIZE), "Test Game");
  EXPECT_TRUE(std::memchr(got + DISCOVERY_PREFIX_SIZE, 0, NETWORK_NAME_SIZE));
}

TEST(Discovery, LocalAddressesComeFromTheInterfaceList) {
  auto net = listing_machine();
  char out[MAX_INTERFACES][ADDRESS_TEXT_SIZE];
  ASSERT_EQ(net->list_local_addresses(out, MAX_INTERFACES), 1);
  EXPECT_STREQ(out[0], "127.0.0.1");
  EXPECT_EQ(net->list_local_addresses(out, 0), 0);
}

// Discovery by real broadcasts, only between two network namespaces made here and joined
// by a veth pair; nothing outside them can see a datagram.
namespace {

class NamespacePair {
 public:
  NamespacePair() {
    const std::string id = std::to_string(getpid());
    a_ = "kv3a" + id;
    b_ = "kv3b" + id;
    const std::string va = "kva" + id, vb = "kvb" + id;
    const std::string steps[] = {
        "ip netns add " + a_,
        "ip netns add " + b_,
        "ip link add " + va + " netns " + a_ + " type veth peer name " + vb + " netns " + b_,
        "ip -n " + a_ + " addr add 10.77.0.1/24 broadcast 10.77.0.255 dev " + va,
        "ip -n " + b_ + " addr add 10.77.0.2/24 broadcast 10.77.0.255 dev " + vb,
        "ip -n " + a_ + " link set " + va + " up",
        "ip -n " + b_ + " link set " + vb + " up",
        "ip -n " + a_ + " link set lo up",
        "ip -n " + b_ + " link set lo up",
    };
    made_ = geteuid() == 0;
    for (const std::string& s : steps)
      if (made_) made_ = std::system((s + " >/dev/null 2>&1").c_str()) == 0;
  }
  ~NamespacePair() {
    std::system(("ip netns del " + a_ + " >/dev/null 2>&1").c_str());
    std::system(("ip netns del " + b_ + " >/dev/null 2>&1").c_str());
  }
  bool made() const { return made_; }
  // Runs body in a child process inside namespace a or b; the child's exit code.
  pid_t run_in(bool in_a, const std::function<int()>& body) const {
    const pid_t child = fork();
    if (child != 0) return child;
    set_message_box_sink(MessageBoxSink::log);
    const int fd = open(("/var/run/netns/" + (in_a ? a_ : b_)).c_str(), O_RDONLY);
    if (fd < 0 || setns(fd, CLONE_NEWNET) != 0) _exit(90);
    close(fd);
    const int code = body();
    remove_temp_folder();
    _exit(code);
  }

 private:
  std::string a_, b_;
  bool made_ = false;
};

// The system's interfaces, kept to the test's own subnet.
int test_subnet_interfaces(LOCAL_INTERFACE* out, int capacity) {
  LOCAL_INTERFACE all[MAX_INTERFACES];
  const int n = system_interfaces(all, MAX_INTERFACES);
  int kept = 0;
  for (int i = 0; i < n && kept < capacity; ++i)
    if ((ntohl(all[i].address.sin_addr.s_addr) & 0xFFFFFF00u) == 0x0A4D0000u) out[kept++] = all[i];
  return kept;
}

NETWORK_SETTINGS namespace_settings() {
  NETWORK_SETTINGS s;
  s.port = DEFAULT_GAME_PORT;
  s.interfaces = test_subnet_interfaces;
  return s;
}

}  // namespace

TEST(DiscoveryNamespaces, AGameIsFoundByBroadcastAndJoinedByName) {
  NamespacePair pair;
  if (!pair.made()) GTEST_SKIP() << "network namespaces cannot be made here";

  const pid_t host = pair.run_in(true, [] {
    int ok = 0, dropped = 0;
    NETWORK net(&ok, nullptr, [&](int16_t) { ++dropped; }, namespace_settings());
    if (!ok || !net.datagram_open()) return 10;
    if (!net.host_or_join(0, "Namespace Game")) return 11;
    std::vector<unsigned char> b(FRAME_CAPACITY);
    int16_t from = 0;
    bool answered = false;
    for (int i = 0; i < 20000 && !dropped; ++i) {
      if (net.poll(b.data(), &from) && net.last_frame_length() == 5 && std::memcmp(b.data(), "ping", 5) == 0)
        answered = net.send("pong", 5, from) == 1;
      ::poll(nullptr, 0, 1);
    }
    return answered && dropped == 1 ? 0 : 12;
  });
  ASSERT_GT(host, 0);

  const pid_t client = pair.run_in(false, [] {
    int ok = 0;
    NETWORK net(&ok, nullptr, nullptr, namespace_settings());
    if (!ok || !net.datagram_open()) return 20;
    char addresses[MAX_INTERFACES][ADDRESS_TEXT_SIZE];
    if (net.list_local_addresses(addresses, MAX_INTERFACES) != 1 || std::strcmp(addresses[0], "10.77.0.2") != 0)
      return 21;
    std::vector<unsigned char> b(FRAME_CAPACITY);
    int16_t from = 0;
    for (int i = 0; i < 10000 && net.server_count() == 0; ++i) {
      if (i % 200 == 0) net.request_game_list();  // the host may still be starting
      net.poll(b.data(), &from);
      ::poll(nullptr, 0, 1);
    }
    if (net.server_count() != 1 || std::strcmp(net.game_name(0), "Namespace Game") != 0 ||
        std::strcmp(net.server_address(0), "10.77.0.1") != 0)
      return 22;
    if (!net.host_or_join(1, "Namespace Game") || net.datagram_open()) return 23;
    if (!net.send("ping", 5, 0)) return 24;
    for (int i = 0; i < 10000; ++i) {
      if (net.poll(b.data(), &from)) return net.last_frame_length() == 5 && std::memcmp(b.data(), "pong", 5) == 0 ? 0 : 25;
      ::poll(nullptr, 0, 1);
    }
    return 26;
  });
  ASSERT_GT(client, 0);

  int status = 0;
  ASSERT_EQ(waitpid(client, &status, 0), client);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "client " << WEXITSTATUS(status);
  ASSERT_EQ(waitpid(host, &status, 0), host);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "host " << WEXITSTATUS(status);
}

// Silent connections from twenty addresses, inside a namespace of the test's own: no more
// than the limit wait at once, and a machine that speaks still joins while they stand.
TEST(DiscoveryNamespaces, SilentConnectionsFromManyAddressesCannotKeepAMachineOut) {
  NamespacePair pair;
  if (!pair.made()) GTEST_SKIP() << "network namespaces cannot be made here";
  const pid_t child = pair.run_in(true, [] {
    NETWORK_SETTINGS s = loopback_settings(0);
    s.hello_ms = 600000;
    int ok = 0, joins = 0;
    NETWORK host(&ok, [&](int16_t) { ++joins; }, nullptr, s);
    if (!ok || !host.host_or_join(0, "Crowded Game")) return 10;
    std::vector<int> silent;
    for (int i = 0; i < 20; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in from = loopback();
      from.sin_addr.s_addr = htonl(INADDR_LOOPBACK + 1 + uint32_t(i));  // 127.0.0.2 onwards
      const sockaddr_in to = loopback(host.stream_port());
      if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0 ||
          connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to) != 0)
        return 11;
      silent.push_back(fd);
      for (int k = 0; k < 5; ++k) host.poll(nullptr, nullptr);
    }
    if (host.waiting_count() > HELLO_WAITING_LIMIT) return 12;
    NETWORK_SETTINGS cs = loopback_settings(host.stream_port());
    cs.pump = [&host] { host.poll(nullptr, nullptr); };
    NETWORK client(&ok, nullptr, nullptr, cs);
    if (!ok || !client.host_or_join(1, "127.0.0.1")) return 13;
    for (int k = 0; k < 3000 && !joins; ++k) {
      host.poll(nullptr, nullptr);
      ::poll(nullptr, 0, 1);
    }
    for (int fd : silent) close(fd);
    return joins == 1 ? 0 : 14;
  });
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "host " << WEXITSTATUS(status);
}

namespace {

// A machine at an address of the namespace's loop-back network that completes its join;
// a fair one then answers the host's questions, a mute one reads nothing more.
struct JoiningPeer {
  int fd = -1;
  std::vector<unsigned char> got;
  bool answered_hello = false;
  bool seated = false;
  JoiningPeer(uint32_t address, int port) {
    fd = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in from = loopback();
    from.sin_addr.s_addr = htonl(address);
    const sockaddr_in to = loopback(port);
    if (bind(fd, reinterpret_cast<sockaddr*>(&from), sizeof from) != 0) {
      close(fd);
      fd = -1;
      return;
    }
    connect(fd, reinterpret_cast<const sockaddr*>(&to), sizeof to);
  }
  ~JoiningPeer() {
    if (fd >= 0) close(fd);
  }
  bool lost() const { return fd < 0; }
  // One step: the host's hello is answered; a fair machine then answers every empty frame
  // (the welcome first) and reads the rest.
  void step(bool fair) {
    if (fd < 0 || (answered_hello && !fair)) return;
    unsigned char b[8192];
    const ssize_t n = recv(fd, b, sizeof b, MSG_DONTWAIT);
    if (n == 0 || (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != ENOTCONN)) {
      close(fd);
      fd = -1;
      return;
    }
    if (n > 0) got.insert(got.end(), b, b + n);
    if (!answered_hello) {
      if (got.size() < std::size_t(4 + HELLO_SIZE)) return;
      unsigned char hello[HELLO_SIZE];
      make_hello(hello, hello_token(got.data() + 4));
      const auto f = frame_bytes(HELLO_SIZE, std::vector<unsigned char>(hello, hello + HELLO_SIZE));
      ::send(fd, f.data(), f.size(), MSG_NOSIGNAL);
      got.erase(got.begin(), got.begin() + 4 + HELLO_SIZE);
      answered_hello = true;
    }
    // Whole frames: an empty one is answered with one.
    while (got.size() >= 4) {
      const uint32_t length = uint32_t(got[0]) | uint32_t(got[1]) << 8 | uint32_t(got[2]) << 16 | uint32_t(got[3]) << 24;
      if (got.size() < 4 + length) break;
      if (length == 0) {
        seated = true;
        const unsigned char empty[4] = {};
        ::send(fd, empty, 4, MSG_NOSIGNAL);
      }
      got.erase(got.begin(), got.begin() + 4 + length);
    }
  }
};

}  // namespace

// Machines of one address that join and then read nothing take every connection while
// nobody else comes, and keep joining again; a fair machine from each of twelve other
// addresses still joins within a few seconds, and the crowd keeps no more than its share
// while they are in (the crowd once kept all twelve out for half a minute).
TEST(DiscoveryNamespaces, AMachineJoinsWithinSecondsWhileOneAddressFloodsTheSeats) {
  NamespacePair pair;
  if (!pair.made()) GTEST_SKIP() << "network namespaces cannot be made here";
  const pid_t child = pair.run_in(true, [] {
    NETWORK_SETTINGS s = loopback_settings(0);
    s.keep_alive_ms = 200;
    int ok = 0;
    NETWORK host(&ok, nullptr, nullptr, s);
    if (!ok || !host.host_or_join(0, "Flooded Game")) return 10;
    const int port = host.stream_port();
    constexpr uint32_t kCrowd = INADDR_LOOPBACK + 1;  // 127.0.0.2
    std::vector<std::unique_ptr<JoiningPeer>> crowd, fair;
    auto step_all = [&] {
      host.poll(nullptr, nullptr);
      for (auto& p : crowd) p->step(false);
      for (auto& p : fair) p->step(true);
      std::erase_if(crowd, [](const auto& p) { return p->lost(); });
    };
    auto crowd_seats = [&] {
      int n = 0;
      for (auto& p : crowd) n += p->answered_hello && !p->lost();
      return n;
    };
    // The crowd first takes every connection.
    for (int i = 0; i < 40 && crowd_seats() < NETWORK_CONNECTIONS; ++i) {
      crowd.push_back(std::make_unique<JoiningPeer>(kCrowd, port));
      for (int k = 0; k < 20; ++k) step_all(), ::poll(nullptr, 0, 1);
    }
    if (crowd.empty()) return 11;
    uint32_t longest = 0;
    int rejoins = 0;
    for (int machine = 0; machine < 12; ++machine) {
      fair.push_back(std::make_unique<JoiningPeer>(INADDR_LOOPBACK + 10 + uint32_t(machine), port));
      if (fair.back()->lost()) return 12;
      const uint32_t start = real_time_ms();
      while (!fair.back()->seated) {
        // The crowd joins again all the while.
        crowd.push_back(std::make_unique<JoiningPeer>(kCrowd, port));
        ++rejoins;
        for (int k = 0; k < 5; ++k) step_all(), ::poll(nullptr, 0, 1);
        if (real_time_ms() - start > 3000 || fair.back()->lost()) return 20 + machine;
      }
      longest = std::max(longest, real_time_ms() - start);
    }
    for (int k = 0; k < 200; ++k) step_all(), ::poll(nullptr, 0, 1);
    for (auto& p : fair)
      if (p->lost()) return 40;
    int connected = 0;
    for (int16_t c = 1; c <= NETWORK_CONNECTIONS; ++c) connected += host.is_connected(c);
    std::printf("12 fair joins while the crowd joined %d times more: the longest took %u ms; the crowd then held %d\n",
                rejoins, longest, connected - 12);
    std::fflush(stdout);  // the namespace's process leaves by _exit
    return connected - 12 <= SEATS_PER_ADDRESS ? 0 : 41;
  });
  ASSERT_GT(child, 0);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "host " << WEXITSTATUS(status);
}
