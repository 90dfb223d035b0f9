/*
 * Holds the shared `Launch` settings and judges the network by the interfaces that the system
 * lists, without sending anything.
 */
#include "engine/device/platform.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>

#include "engine/base/global.h"
#include "engine/base/owned.h"
#include "engine/device/package.h"

namespace Engine {

Launch& Launch::Current() {
    return Global<Launch>();
}

std::string Launch::ApplicationDataPath() const {
    return platform == Platform::Android ? Package::Path() : persistentDataPath;
}

Reachability NetworkReachability() {
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0) return Reachability::None;
    const Owned<ifaddrs, freeifaddrs> interfaces(first);
    Reachability best = Reachability::None;
    for (const ifaddrs* each = first; each; each = each->ifa_next) {
        // An interface may have no address, and then `ifa_addr` is null.
        const int family = each->ifa_addr ? each->ifa_addr->sa_family : AF_UNSPEC;
        if (family != AF_INET && family != AF_INET6) continue;
        if (!(each->ifa_flags & IFF_RUNNING) || (each->ifa_flags & IFF_LOOPBACK)) continue;
        const std::string_view name = each->ifa_name;
        // "wwan0" and "rmnet0" count as modems, "wlan0" and "eth0" do not.
        const bool isModem = name.starts_with("ww") || name.starts_with("rmnet");
        // Compares the enumerators by value, so their declared order decides which kind wins when
        // several interfaces run.
        best = std::max(best, isModem ? Reachability::CarrierData : Reachability::LocalNetwork);
    }
    return best;
}

}  // namespace Engine
