/*
 * Turns configuration texts into typed values and holds the process-wide service. The numeric
 * reads trim the text and demand that the parser consumes all of it, so "12abc" reads as 0 and not
 * 12. Get creates a service on first use if none is installed.
 */
#include "platform/RemoteConfig.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <mutex>

#include "platform/RemoteConfigStandIn.h"

namespace Platform {

namespace {

std::string_view Trim(std::string_view s) {
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
    while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
    return s;
}

std::unique_ptr<RemoteConfig>& Slot() {
    static std::unique_ptr<RemoteConfig> service;
    return service;
}

}  // namespace

bool RemoteConfigValue::BooleanValue() const {
    std::string lower;
    for (char c : Trim(m_Text)) lower += char(std::tolower(static_cast<unsigned char>(c)));
    return lower == "1" || lower == "true" || lower == "t" || lower == "yes" || lower == "y" || lower == "on";
}

int64_t RemoteConfigValue::LongValue() const {
    auto s = Trim(m_Text);
    int64_t whole = 0;
    // " 42 " is read here exactly. "2.9" stops at the point and "+5" at the sign, so both go
    // through DoubleValue and give 2 and 5.
    auto r = std::from_chars(s.data(), s.data() + s.size(), whole);
    if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size()) return whole;
    double d = DoubleValue();
    // Casting a double outside the int64_t range is undefined; the bound lies just under 2^63,
    // about 9.22e18.
    if (!std::isfinite(d) || d >= 9.2e18 || d <= -9.2e18) return 0;
    return int64_t(d);
}

double RemoteConfigValue::DoubleValue() const {
    auto s = Trim(m_Text);
    // std::from_chars does not accept a leading plus.
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (s.empty() || r.ec != std::errc() || r.ptr != s.data() + s.size()) return 0;
    return d;
}

RemoteConfig& RemoteConfig::Get() {
    auto& slot = Slot();
    if (!slot) slot = std::make_unique<RemoteConfigStandIn>("", "");
    return *slot;
}

void RemoteConfig::Install(std::unique_ptr<RemoteConfig> service) { Slot() = std::move(service); }

}  // namespace Platform
