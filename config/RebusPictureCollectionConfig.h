#pragma once

#include <string>

namespace Config {

// One collectable picture: a question picture of one version of one level.
struct RebusPictureCollectionConfig {
    int Id = 0;
    int LevelId = 0;
    int LevelVersion = 0;
    std::string Picture;
    std::string Answer;
    std::string Description;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("Id", r.Id);
        v("LevelId", r.LevelId);
        v("LevelVersion", r.LevelVersion);
        v("Picture", r.Picture);
        v("Answer", r.Answer);
        v("Description", r.Description);
    }
};

}  // namespace Config
