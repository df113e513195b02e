// Network settings that keep a test's games on the loop-back interface.
#pragma once
#include <arpa/inet.h>

#include "platform/network.h"

inline sockaddr_in loopback(int port = 0) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(uint16_t(port));
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// The one interface a test's network sees.
inline int only_loopback(LOCAL_INTERFACE* out, int capacity) {
  if (capacity < 1) return 0;
  out[0].address = loopback();
  out[0].broadcast = loopback();
  return 1;
}

// A game on 127.0.0.1 (port 0: any free one), without discovery.
inline NETWORK_SETTINGS loopback_settings(int port) {
  NETWORK_SETTINGS s;
  s.port = port;
  s.discovery_port = 0;
  s.bind_address = htonl(INADDR_LOOPBACK);
  s.interfaces = only_loopback;
  s.hello_ms = 2000;
  return s;
}
