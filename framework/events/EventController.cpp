#include "framework/events/EventController.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>

#include "framework/Logger.h"
#include "framework/events/EventDispatcher.h"

namespace EventUtil {
namespace detail {

std::string FullTypeName(const std::type_info& t) {
    int status = 0;
    char* name = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
    std::string out = status == 0 && name ? name : t.name();
    std::free(name);
    return out;
}

std::string ShortTypeName(const std::type_info& t) {
    std::string full = FullTypeName(t);
    // Drop namespaces outside template arguments: "Config::CityConfig" -> "CityConfig".
    auto lt = full.find('<');
    auto colon = full.rfind("::", lt == std::string::npos ? std::string::npos : lt);
    return colon == std::string::npos ? full : full.substr(colon + 2);
}

void ReportListenerFailure(std::exception_ptr e) { Framework::Logger::LogException(e); }

}  // namespace detail

void EventController::Cleanup() {
    for (auto it = m_theRouter.begin(); it != m_theRouter.end();) {
        bool keep = std::find(m_permanentEvents.begin(), m_permanentEvents.end(), it->first) != m_permanentEvents.end();
        it = keep ? std::next(it) : m_theRouter.erase(it);
    }
}

EventController& EventDispatcher::Controller() {
    // Never destroyed: UIs still open at exit (a scene's own UI) end their subscriptions from
    // static destruction, which may run after this object's would have.
    static EventController* controller = new EventController;
    return *controller;
}

}  // namespace EventUtil
