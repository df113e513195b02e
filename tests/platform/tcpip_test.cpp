/*
 * Runs TCPIP objects against each other inside one process, over the loop-back address and on
 * ports picked by the kernel, so that no fixed port has to be free. Stream tests listen, connect
 * and then poll accept_one until the connection has a slot; datagram tests open their sockets and
 * poll receive_datagram. The calls return at once when nothing has arrived, which is why results
 * are awaited through a bounded polling loop. The remaining tests cover the choice of the port,
 * the text form of addresses and the listing of interfaces.
 */
#include "platform/tcpip.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "loopback.h"

namespace {

// A layer bound to 127.0.0.1 whose interface list is only the loop-back address.
void restrict_to_loopback(TCPIP& t) {
  t.set_bind_address(htonl(INADDR_LOOPBACK));
  t.set_interface_source(only_loopback);
}

// Datagram sockets on a free port of the kernel's choosing.
int open_datagrams_on_free_port(TCPIP& t) { return t.open_datagram_sockets(0) ? t.datagram_port() : 0; }

// Bounded wait for something that the loop-back delivers almost at once.
template <class F>
bool eventually(F done) {
  // Up to 2000 rounds with a pause of about a millisecond each, so a condition that never comes
  // true fails the test after a few seconds and does not hang it. The condition runs again on each
  // round, so it may do work such as accepting or receiving.
  for (int i = 0; i < 2000; ++i) {
    if (done()) return true;
    ::poll(nullptr, 0, 1);
  }
  return false;
}

// A connected host and client in the same thread. This works without a second thread because the
// kernel completes the handshake from the listen queue, before the host has called accept_one. A
// slot of -1 means no connection.
struct Pair {
  TCPIP host{4};
  TCPIP client{4};
  int16_t host_slot = -1;
  int16_t client_slot = -1;
  bool make() {
    restrict_to_loopback(host);
    restrict_to_loopback(client);
    // Port 0 lets the kernel choose; listen_port then tells the client which port it was.
    if (!host.listen_on_port(0)) return false;
    client_slot = client.connect_to(host.listen_port(), loopback());
    if (client_slot < 0) return false;
    return eventually([&] { return (host_slot = host.accept_one()) >= 0; });
  }
};

}  // namespace

TEST(GamePort, GivenThenEnvironmentThenDefault) {
  const char* old = std::getenv("KV3_PORT");
  // Copied into a string because the later setenv and unsetenv calls may invalidate the pointer
  // that getenv returned.
  const std::string saved = old ? old : "";
  unsetenv("KV3_PORT");
  EXPECT_EQ(game_port(), 6667);
  EXPECT_EQ(game_port(7000), 7000);
  setenv("KV3_PORT", "7100", 1);
  EXPECT_EQ(game_port(), 7100);
  EXPECT_EQ(game_port(7000), 7000);
  // Out of range, trailing letters, empty and negative: a bad value counts as a whole as no value,
  // so "12ab" gives the default and not port 12.
  for (const char* bad : {"0", "70000", "12ab", "", "-5"}) {
    setenv("KV3_PORT", bad, 1);
    EXPECT_EQ(game_port(), 6667) << bad;
  }
  // An argument out of range does not win either; the environment still holds "-5" here, so the
  // default is what remains.
  EXPECT_EQ(game_port(70000), 6667);
  if (old) setenv("KV3_PORT", saved.c_str(), 1); else unsetenv("KV3_PORT");
}

TEST(Ipv4Text, ParseAndFormat) {
  struct Case {
    const char* text;
    int ok;
    const char* back;
  } cases[] = {
      {"127.0.0.1", 1, "127.0.0.1"},  {"10.200.3.255", 1, "10.200.3.255"}, {"0.0.0.0", 1, "0.0.0.0"},
      {"256.1.1.1", 0, "0.0.0.0"},    {"1.2.3", 0, "0.0.0.0"},            {"1.2.3.4x", 0, "0.0.0.0"},
      {"my game", 0, "0.0.0.0"},      {"", 0, "0.0.0.0"},
  };
  for (const Case& c : cases) {
    sockaddr_in a;
    EXPECT_EQ(parse_ipv4_address(&a, c.text), c.ok) << c.text;
    EXPECT_EQ(a.sin_family, AF_INET);
    EXPECT_EQ(a.sin_port, 0);
    char text[ADDRESS_TEXT_SIZE];
    format_ipv4_address(a, text);
    EXPECT_STREQ(text, c.back);
  }
  sockaddr_in a;
  EXPECT_EQ(parse_ipv4_address(&a, nullptr), 0);
}

TEST(SystemInterfaces, NeverListsTheLoopBackOrAnEmptyAddress) {
  LOCAL_INTERFACE found[MAX_INTERFACES];
  const int n = system_interfaces(found, MAX_INTERFACES);
  ASSERT_GE(n, 0);
  ASSERT_LE(n, MAX_INTERFACES);
  for (int i = 0; i < n; ++i) {
    EXPECT_NE(found[i].address.sin_addr.s_addr, 0u);
    // In host byte order the top eight bits are the first number of the address, and the whole 127
    // block is loop-back.
    EXPECT_NE(ntohl(found[i].address.sin_addr.s_addr) >> 24, 127u);
  }
  EXPECT_EQ(system_interfaces(found, 0), 0);
}

// Broadcasts go to the system's interfaces and, last, to the loop-back network, where the
// copies on this machine listen.
TEST(SystemInterfaces, BroadcastsReachTheLoopBackToo) {
  LOCAL_INTERFACE found[MAX_INTERFACES], system[MAX_INTERFACES];
  const int n = system_broadcast_interfaces(found, MAX_INTERFACES);
  ASSERT_EQ(n, system_interfaces(system, MAX_INTERFACES) + 1);
  char text[ADDRESS_TEXT_SIZE];
  format_ipv4_address(found[n - 1].address, text);
  EXPECT_STREQ(text, "127.0.0.1");
  format_ipv4_address(found[n - 1].broadcast, text);
  EXPECT_STREQ(text, "127.255.255.255");
  EXPECT_EQ(system_broadcast_interfaces(found, 0), 0);
}

TEST(Tcpip, StartsWithTheSelfTest) {
  TCPIP t(2);
  EXPECT_EQ(t.self_test(), 0);  // not started yet
  EXPECT_EQ(t.start(), 1);
  EXPECT_EQ(t.self_test(), 1);
  // A layer with no slots cannot start.
  TCPIP none(0);
  EXPECT_EQ(none.start(), 0);
}

TEST(Tcpip, BytesBothWaysAndTheLossOfThePeer) {
  Pair p;
  ASSERT_TRUE(p.make());
  EXPECT_EQ(p.host_slot, 0);
  const char hello[] = "over the line";
  // The size includes the terminating zero, 14 bytes in all, so the received text can be compared
  // as a string.
  EXPECT_EQ(p.client.send_bytes(p.client_slot, hello, sizeof hello), int(sizeof hello));
  char got[64] = {};
  int n = 0;
  ASSERT_TRUE(eventually([&] { return (n = p.host.receive_bytes(p.host_slot, got, sizeof got)) != 0; }));
  EXPECT_EQ(n, int(sizeof hello));
  EXPECT_STREQ(got, hello);
  EXPECT_EQ(p.host.receive_bytes(p.host_slot, got, sizeof got), 0);  // nothing waiting

  p.client.close_slot(p.client_slot);
  EXPECT_FALSE(p.client.slot_open(p.client_slot));
  EXPECT_EQ(p.client.send_bytes(p.client_slot, hello, 1), -1);
  // The loss of the peer is reported once as -2, and that same call closes the slot. Later calls
  // get -1, the answer for a slot that is not open or, like 99, does not exist.
  ASSERT_TRUE(eventually([&] { return p.host.receive_bytes(p.host_slot, got, sizeof got) == -2; }));
  EXPECT_FALSE(p.host.slot_open(p.host_slot));
  EXPECT_EQ(p.host.receive_bytes(p.host_slot, got, sizeof got), -1);
  EXPECT_EQ(p.host.receive_bytes(99, got, sizeof got), -1);
}

TEST(Tcpip, SendingToAClosedPeerFailsWithoutSigpipe) {
  Pair p;
  ASSERT_TRUE(p.make());
  p.host.close_slot(p.host_slot);
  std::vector<char> block(20000, 'x');
  int r = 0;
  // The first sends may still be taken by the kernel; a reset follows.
  ASSERT_TRUE(eventually([&] { return (r = p.client.send_bytes(p.client_slot, block.data(), int(block.size()))) < 0; }));
  EXPECT_EQ(r, -2);
  EXPECT_FALSE(p.client.slot_open(p.client_slot));
}

TEST(Tcpip, AConnectionWithoutAFreeSlotIsClosed) {
  TCPIP host(1);
  restrict_to_loopback(host);
  ASSERT_TRUE(host.listen_on_port(0));
  TCPIP client(2);
  const int16_t a = client.connect_to(host.listen_port(), loopback());
  ASSERT_GE(a, 0);
  int16_t first = -1;
  ASSERT_TRUE(eventually([&] { return (first = host.accept_one()) >= 0; }));
  const int16_t b = client.connect_to(host.listen_port(), loopback());
  // The client's connect succeeds although the host's only slot is taken, because the kernel
  // accepts the handshake by itself. The refusal shows only once accept_one takes the connection
  // and closes it, hence the call inside the wait below.
  ASSERT_GE(b, 0);
  char c;
  ASSERT_TRUE(eventually([&] {
    host.accept_one();
    return client.receive_bytes(b, &c, 1) == -2;
  }));
  EXPECT_TRUE(client.slot_open(a));
}

TEST(Tcpip, ConnectToAClosedPortFails) {
  // Listening briefly and closing again yields a port number on which nothing is likely to listen.
  TCPIP probe(1);
  probe.set_bind_address(htonl(INADDR_LOOPBACK));
  ASSERT_TRUE(probe.listen_on_port(0));
  const int port = probe.listen_port();
  probe.close_listen_socket();
  TCPIP client(1);
  EXPECT_EQ(client.connect_to(port, loopback()), -1);
  EXPECT_EQ(client.connect_to(0, loopback()), -1);
}

TEST(Tcpip, AConnectThatCannotStandTimesOutWhileThePumpRuns) {
  // A listener whose queue is full drops further handshakes, so the connect hangs.
  const int listener = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a = loopback();
  ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_EQ(listen(listener, 0), 0);
  socklen_t length = sizeof a;
  // Reads back the port the socket is bound to, which the connects need.
  getsockname(listener, reinterpret_cast<sockaddr*>(&a), &length);
  std::vector<int> fillers;
  TCPIP client(8);
  TCPIP_TIMEOUTS t;
  t.connect_ms = 300;
  client.set_timeouts(t);
  int pumped = 0;
  client.set_pump([&] { ++pumped; });
  int16_t slot = 0;
  // Nobody accepts, so the first connects may succeed and fill the queue; the loop ends at the one
  // that times out. With 8 slots for at most 6 attempts, the -1 cannot come from a lack of slots.
  for (int i = 0; i < 6 && slot >= 0; ++i) slot = client.connect_to(ntohs(a.sin_port), loopback());
  EXPECT_EQ(slot, -1);
  EXPECT_GT(pumped, 0);
  close(listener);
}

TEST(Tcpip, DatagramsToAnAddressAndToTheInterfaceList) {
  TCPIP a(1), b(1);
  restrict_to_loopback(a);
  restrict_to_loopback(b);
  const int pa = open_datagrams_on_free_port(a);
  const int pb = open_datagrams_on_free_port(b);
  ASSERT_GT(pa, 0);
  ASSERT_GT(pb, 0);
  const sockaddr_in to_b = loopback(pb);
  // With a destination given, its own port is used and the port argument stays 0. The 5 bytes are
  // four letters and the zero.
  EXPECT_EQ(a.send_datagram("ping", 5, 0, &to_b, 0), 5);
  char got[1000];
  sockaddr_in from{};
  int index = -1, n = 0;
  ASSERT_TRUE(eventually([&] { return (n = b.receive_datagram(got, sizeof got, &from, &index)) > 0; }));
  EXPECT_EQ(n, 5);
  EXPECT_STREQ(got, "ping");
  EXPECT_EQ(index, 0);
  EXPECT_EQ(ntohs(from.sin_port), pa);

  // Without a destination: every listed interface's broadcast address (here the loop-back).
  EXPECT_EQ(b.send_datagram("pong", 5, pa, nullptr, 0), 5);
  ASSERT_TRUE(eventually([&] { return (n = a.receive_datagram(got, sizeof got, &from, &index)) > 0; }));
  EXPECT_STREQ(got, "pong");

  // Larger than the buffer: discarded whole, never handed on cut.
  std::vector<char> big(1500, 'z');
  // The buffer holds 1000 bytes, so this one cannot fit. If it were handed on cut, the wait below
  // would end with a run of z and the comparison with "after" would fail.
  EXPECT_EQ(a.send_datagram(big.data(), int(big.size()), 0, &to_b, 0), 1500);
  EXPECT_EQ(a.send_datagram("after", 6, 0, &to_b, 0), 6);
  ASSERT_TRUE(eventually([&] { return (n = b.receive_datagram(got, sizeof got, &from, &index)) > 0; }));
  EXPECT_STREQ(got, "after");

  a.close_datagram_sockets();
  // Closed sockets are no error: sending and receiving both report 0 bytes, and the index is set
  // back to -1.
  EXPECT_EQ(a.send_datagram("x", 1, 0, &to_b, 0), 0);
  EXPECT_EQ(a.receive_datagram(got, sizeof got, &from, &index), 0);
  EXPECT_EQ(index, -1);
}
