#pragma once

#include <string>

namespace Config {

// One city: the consecutive levels StartLevel..EndLevel. Ids run from 1 without gaps and a row
// sits at position ID - 1. Subsection holds "a;b": the map's chests after a and a + b levels.
struct CityConfig {
    int ID = 0;
    std::string CityName;
    std::string CityPic;
    std::string Subsection;
    int Reward1ID = 0;
    int Reward2ID = 0;
    int StartLevel = 0;
    int EndLevel = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("CityName", r.CityName);
        v("CityPic", r.CityPic);
        v("Subsection", r.Subsection);
        v("Reward1ID", r.Reward1ID);
        v("Reward2ID", r.Reward2ID);
        v("StartLevel", r.StartLevel);
        v("EndLevel", r.EndLevel);
    }
};

}  // namespace Config
