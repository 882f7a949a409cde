#pragma once

#include <string>

namespace Config {

// The first-row fly hints; each count text holds two integers separated by ';'.
struct FlyLetterConfig {
    int ID = 0;
    bool Logic2IsOpen = false;
    std::string HorizontalCount;
    std::string Logic2CloseVerticalCount;
    std::string Logic2OpenVerticalCount;
    std::string BanLetterCount;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("Logic2IsOpen", r.Logic2IsOpen);
        v("HorizontalCount", r.HorizontalCount);
        v("Logic2CloseVerticalCount", r.Logic2CloseVerticalCount);
        v("Logic2OpenVerticalCount", r.Logic2OpenVerticalCount);
        v("BanLetterCount", r.BanLetterCount);
    }
};

}  // namespace Config
