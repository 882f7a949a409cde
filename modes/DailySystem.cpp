#include "modes/DailySystem.h"

DailySystem& DailySystem::Instance() {
    static DailySystem instance;
    return instance;
}

void DailySystem::RequestShowThemeData(int /*levelId*/, const ShowThemeCallback& callback) {
    if (callback) callback(nullptr);
}
