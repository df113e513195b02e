// A network namespace of the test process's own, so that the game's port and its discovery
// broadcasts reach nothing outside it.
#pragma once
#include <net/if.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

inline bool write_proc_text(const char* path, const std::string& text) {
  std::ofstream out(path);
  out << text;
  return static_cast<bool>(out);
}

// A network namespace with its loop-back interface up, for this process alone: as root
// directly, else inside a user namespace of its own that maps us to root.
inline bool enter_own_network() {
  const uid_t uid = getuid();
  const gid_t gid = getgid();
  if (unshare(CLONE_NEWNET) != 0) {
    if (unshare(CLONE_NEWUSER | CLONE_NEWNET) != 0) return false;
    write_proc_text("/proc/self/setgroups", "deny");
    if (!write_proc_text("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !write_proc_text("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return false;
  }
  const int s = socket(AF_INET, SOCK_DGRAM, 0);
  if (s < 0) return false;
  ifreq request{};
  std::strcpy(request.ifr_name, "lo");
  bool up = ioctl(s, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags |= IFF_UP;
  up = up && ioctl(s, SIOCSIFFLAGS, &request) == 0;
  close(s);
  return up;
}

// The loop-back interface takes no broadcasts: a veth pair inside our own namespace, with
// 10.77.1.1 on one end, gives the discovery datagrams a network that ends here.
inline bool add_broadcast_interface() {
  const char* const steps[] = {
      "ip link add kva0 type veth peer name kvb0",
      "ip addr add 10.77.1.1/24 broadcast 10.77.1.255 dev kva0",
      "ip link set kva0 up",
      "ip link set kvb0 up",
  };
  for (const char* step : steps)
    if (std::system((std::string(step) + " >/dev/null 2>&1").c_str()) != 0) return false;
  return true;
}
