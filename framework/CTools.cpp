/*
 * Turns durations into clock texts and wraps engine calls on objects, labels and images with null
 * checks. The formatters cut a duration into hours, minutes and seconds by integer division,
 * dropping any fraction, and pad through Two. They keep no state between calls.
 */
#include "framework/CTools.h"

#include <cstdio>
#include <random>

#include "engine/runtime/Time.h"

namespace Framework {
namespace {

// Pads to at least two digits and cuts nothing off: 5 gives "05" and 123 gives "123".
std::string Two(int v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", v);
    return buf;
}

}  // namespace

// 3725999 ms is cut to 3725 s and gives "01:02:05"; 65000 gives "01:05" and 9999 gives "9".
std::string CTools::Get00TimeFormat(int ms) {
    int s = ms / 1000, h = s / 3600, m = s / 60 % 60, sec = s % 60;
    if (h > 0) return Two(h) + ":" + Two(m) + ":" + Two(sec);
    if (s >= 60) return Two(m) + ":" + Two(sec);
    return std::to_string(sec);
}

// Unlike Get00TimeFormat it keeps the minutes below one minute: 9000 ms gives "00:09".
std::string CTools::Get00_00TimeFormat(int ms) {
    int s = ms / 1000, h = s / 3600, m = s / 60 % 60, sec = s % 60;
    if (h > 0) return Two(h) + ":" + Two(m) + ":" + Two(sec);
    return Two(m) + ":" + Two(sec);
}

std::string CTools::Get00_00_00TimeFormat(int ms) {
    int s = ms / 1000;
    return Two(s / 3600) + ":" + Two(s / 60 % 60) + ":" + Two(s % 60);
}

// 3599 gives "59:59" and 3600 gives "01:00:00".
std::string CTools::Get00_00TimeFormatBySeconds(int s) {
    if (s >= 3600) return Two(s / 3600) + ":" + Two(s / 60 % 60) + ":" + Two(s % 60);
    return Two(s / 60) + ":" + Two(s % 60);
}

std::string CTools::GetHourAndMinFormat(int s) { return std::to_string(s / 3600) + ":" + std::to_string(s / 60 % 60); }

std::string CTools::Get00_00HourAndMinFormatBySecond(int s) { return Two(s / 3600) + ":" + Two(s / 60 % 60); }

// Minutes do not roll over into hours: 3725.9 gives "62:05".
std::string CTools::GetMSTimeFormat(float fs) {
    int s = int(fs);
    return Two(s / 60) + ":" + Two(s % 60);
}

Engine::DateTime CTools::GetTime(int64_t timeStamp) {
    auto epoch = Engine::DateTime(1970, 1, 1, 0, 0, 0, Engine::DateTimeKind::Utc);
    int offset = Engine::LocalUtcOffsetMinutes(epoch);
    return epoch.AddMinutes(offset).AddSeconds(double(timeStamp)).WithKind(Engine::DateTimeKind::Local);
}

void CTools::SetObjectVisable(Engine::GameObject* obj, bool visible) {
    if (obj && obj->ActiveSelf() != visible) obj->SetActive(visible);
}

// The object's own null check and state comparison happen in the GameObject overload.
void CTools::SetObjectVisable(Engine::Component* component, bool visible) {
    if (component) SetObjectVisable(component->GetGameObject(), visible);
}

void CTools::SetLabelText(Engine::Text* label, const std::string& text) {
    if (label) label->SetText(text);
}

void CTools::SetImage(Engine::Image* image, Engine::SpritePtr sprite) {
    if (image) image->SetSprite(std::move(sprite));
}

// The distribution includes both ends, hence max - 1: (3, 7) gives 3 to 6. The early return also
// keeps its lower bound from exceeding the upper one.
int CTools::GetRandom(int min, int max) {
    if (min < 0 || min >= max) return min;
    std::mt19937 generator(uint32_t(Engine::Time::UtcNow().Ticks()));
    std::uniform_int_distribution<int> d(min, max - 1);
    return d(generator);
}

}  // namespace Framework
