#pragma once

#include <string>

namespace Config {

// One item type: its display name, its coin price (what a hint costs once its items are gone) and
// the count of the first-run bag.
struct ItemsResourceConfig {
    int ID = 0;  // an EItemType
    std::string Des;
    std::string Name;
    int Cost = 0;
    int DefaultCount = 0;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("Des", r.Des);
        v("Name", r.Name);
        v("Cost", r.Cost);
        v("DefaultCount", r.DefaultCount);
    }
};

}  // namespace Config
