#include "engine/json/Json.h"

#include <charconv>
#include <cmath>

namespace Engine::JsonUtil {
namespace {

// std::to_chars and std::from_chars never consult the locale, unlike printf and strtod.
template <class T>
std::string Shortest(T value) {
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }

}  // namespace

double FloatValue(float f) {
    if (!std::isfinite(f)) return double(f);
    std::string text = Shortest(f);
    double d = 0;
    std::from_chars(text.data(), text.data() + text.size(), d);
    return d;
}

std::string FormatFloat(float f) { return Shortest(f); }
std::string FormatDouble(double d) { return Shortest(d); }

std::optional<double> ParseDouble(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
    // from_chars takes no plus sign; a number written by another program may carry one.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-' && text[1] != '+') text.remove_prefix(1);
    if (text.empty()) return std::nullopt;
    double value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

Json FromDate(const DateTime& d) {
    // The fraction keeps only its significant digits, so whole seconds read "0001-01-01T00:00:00".
    std::string text = d.ToIso8601();
    constexpr size_t fractionStart = 20;  // after "yyyy-MM-ddTHH:mm:ss."
    if (text.size() >= fractionStart + 7 && text[fractionStart - 1] == '.') {
        size_t end = fractionStart + 7;
        size_t keep = end;
        while (keep > fractionStart && text[keep - 1] == '0') --keep;
        if (keep == fractionStart) --keep;  // drop the '.' too
        text.erase(keep, end - keep);
    }
    return Json(std::move(text));
}

std::optional<DateTime> ToDate(const Json& j) {
    if (!j.is_string()) return std::nullopt;
    return DateTime::ParseIso8601(j.get_ref<const std::string&>());
}

std::optional<Json> Parse(std::string_view text) {
    try {
        Json j = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
        if (j.is_discarded()) return std::nullopt;
        return j;
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

std::string Dump(const Json& j) {
    // Text that is not UTF-8 is written with replacement characters rather than failing the save.
    return j.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Engine::JsonUtil
