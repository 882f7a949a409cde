#include "framework/PrefUtil.h"

#include <charconv>

#include "engine/storage/PrefStore.h"

namespace Framework {

bool PrefUtil::HasKey(std::string_view key) { return Engine::Prefs::Get().HasKey(key); }
void PrefUtil::DeleteKey(std::string_view key) { Engine::Prefs::Get().DeleteKey(key); }
void PrefUtil::DeleteAll() { Engine::Prefs::Get().DeleteAll(); }
void PrefUtil::Save() { Engine::Prefs::Get().Save(); }

std::string PrefUtil::GetString(std::string_view key, std::string_view defVal) {
    auto& store = Engine::Prefs::Get();
    if (!store.HasKey(key)) return std::string(defVal);
    return store.GetString(key, defVal);
}
void PrefUtil::SetString(std::string_view key, std::string_view val) { Engine::Prefs::Get().SetString(key, val); }

int PrefUtil::GetInt(std::string_view key, int defVal) { return Engine::Prefs::Get().GetInt(key, defVal); }
void PrefUtil::SetInt(std::string_view key, int val) { Engine::Prefs::Get().SetInt(key, val); }

float PrefUtil::GetFloat(std::string_view key, float defVal) { return Engine::Prefs::Get().GetFloat(key, defVal); }
void PrefUtil::SetFloat(std::string_view key, float val) { Engine::Prefs::Get().SetFloat(key, val); }

bool PrefUtil::GetBool(std::string_view key, bool defVal) { return GetInt(key, defVal ? 1 : 0) > 0; }
void PrefUtil::SetBool(std::string_view key, bool val) { SetInt(key, val ? 1 : 0); }

std::string PrefUtil::FormatDouble(double v) {
    char buf[64];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, end) : std::string("0");
}

std::optional<double> PrefUtil::ParseDouble(std::string_view text) {
    double v = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return v;
}

double PrefUtil::GetDouble(std::string_view key, double defVal) {
    std::string text = GetString(key, "");
    return ParseDouble(text).value_or(defVal);
}
void PrefUtil::SetDouble(std::string_view key, double val) { SetString(key, FormatDouble(val)); }

Engine::DateTime PrefUtil::GetDate(std::string_view key, Engine::DateTime defVal) {
    std::string text = GetString(key, "");
    if (text.empty()) return defVal;
    return Engine::DateTime::ParseIso8601(text).value_or(defVal);
}
void PrefUtil::SetDate(std::string_view key, const Engine::DateTime& val) { SetString(key, val.ToIso8601()); }

}  // namespace Framework
