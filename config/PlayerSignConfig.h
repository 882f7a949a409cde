#pragma once

#include <string>

namespace Config {

// One day of the sign-in board, used by position: rows 0-6 the first week, 7-13 every later week.
struct PlayerSignConfig {
    int ID = 0;
    std::string Des;
    int RewardId = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("Des", r.Des);
        v("RewardId", r.RewardId);
    }
};

}  // namespace Config
