#pragma once

#include <cstdint>
#include <string>

#include "engine/runtime/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Framework {

// Time formats and small view helpers.
class CTools {
public:
    // Milliseconds: "h:mm:ss" from one hour (hours padded below ten), "mm:ss" from one minute, else
    // the bare seconds.
    static std::string Get00TimeFormat(int nMicroSceonds);
    // Milliseconds: "hh:mm:ss" from one hour, else "mm:ss".
    static std::string Get00_00TimeFormat(int nMicroSceonds);
    // Milliseconds: always "hh:mm:ss".
    static std::string Get00_00_00TimeFormat(int nMicroSceonds);
    // Seconds: "hh:mm:ss" from 3600, else "mm:ss".
    static std::string Get00_00TimeFormatBySeconds(int nSeconds);
    // Seconds: whole hours and the remaining minutes, unpadded ("0:5").
    static std::string GetHourAndMinFormat(int nSeconds);
    // Seconds: "hh:mm".
    static std::string Get00_00HourAndMinFormatBySecond(int nSeconds);
    // Seconds: "mm:ss".
    static std::string GetMSTimeFormat(float fs);
    // 1970-01-01 00:00 in local time plus the stamp in seconds.
    static Engine::DateTime GetTime(int64_t timeStamp);

    // Changes the active state only when it differs; null is ignored.
    static void SetObjectVisable(Engine::GameObject* obj, bool visible);
    static void SetObjectVisable(Engine::Component* component, bool visible);

    // Set the text or sprite of an existing control; null is ignored.
    static void SetLabelText(Engine::Text* label, const std::string& text);
    static void SetImage(Engine::Image* image, Engine::SpritePtr sprite);

    // min when min is negative or not below max; else a number from min to max - 1.
    static int GetRandom(int min, int max);
};

}  // namespace Framework
