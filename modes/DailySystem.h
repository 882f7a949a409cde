#pragma once

#include <functional>
#include <memory>

// The daily challenge.
// NOTE: minimal for now: the theme-poll request that daily level entry makes, which answers none
// until the daily challenge is built.
class DailySystem {
public:
    // The theme-poll figures of a daily level.
    struct ShowThemeData {
        int levelCount = 0;
        int id1Count = 0;
        int id2Count = 0;
        int id3Count = 0;
    };
    using ShowThemeCallback = std::function<void(std::shared_ptr<ShowThemeData>)>;

    static DailySystem& Instance();
    // Calls back with the day's figures; with null for now.
    void RequestShowThemeData(int levelId, const ShowThemeCallback& callback);
};
