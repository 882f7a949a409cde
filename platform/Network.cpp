/*
 * Keeps one process-wide reachability flag, atomic because threads may share it; it starts as
 * reachable.
 */
#include "platform/Network.h"

#include <atomic>

namespace Platform {
namespace {
std::atomic<bool> g_Reachable{true};
}

bool Network::IsReachable() { return g_Reachable; }
void Network::SetReachable(bool reachable) { g_Reachable = reachable; }

}  // namespace Platform
