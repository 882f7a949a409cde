/*
 * Holds one country row and names its JSON keys once for RowReader and RowWriter.
 */
#pragma once

#include <string>

namespace Config {

// One country: the consecutive cities StartCity..EndCity. CountryState false means "coming soon".
struct CountryConfig {
    int ID = 0;
    std::string CountryName;
    std::string CountryBigPic;
    std::string CountrySmallPic;
    bool CountryState = false;
    // Both ends count: 11 and 20 cover ten cities.
    int StartCity = 0;
    int EndCity = 0;

    // Self is deduced, so r is const when RowToJson writes and mutable when RowFromJson reads.
    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("CountryName", r.CountryName);
        v("CountryBigPic", r.CountryBigPic);
        v("CountrySmallPic", r.CountrySmallPic);
        v("CountryState", r.CountryState);
        v("StartCity", r.StartCity);
        v("EndCity", r.EndCity);
    }
};

}  // namespace Config
