#pragma once

namespace Platform {

// Network reachability as the device reports it. The desktop stand-in has no real notion of it: it
// reads the offline switch that the cloud store stand-in (and tests) set.
class Network {
public:
    static bool IsReachable();
    static void SetReachable(bool reachable);
};

}  // namespace Platform
