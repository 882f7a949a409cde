#pragma once

#include <string>
#include <string_view>

namespace Config {

// How many letters fly after a completed word, by level and progress. Every text is a range
// "a,b" (both ends included); the row that decides is the first whose LevelPosition holds the
// level id and whose LevelProgress holds the level's completion percentage.
struct ClassicFlyLetterConfig {
    int ID = 0;
    std::string LevelPosition;
    std::string LevelProgress;
    std::string HorizonQuestionLength3;
    std::string HorizonQuestionLength4;
    std::string HorizonQuestionLength5;
    std::string HorizonQuestionLength6;
    std::string HorizonQuestionLength7;
    std::string HorizonQuestionLength8;
    std::string HorizonQuestionLength9;
    std::string HorizonQuestionLength10;
    std::string HorizonQuestionLength11;
    std::string HorizonQuestionLength12;
    std::string VerticalQuestionLength2;
    std::string VerticalQuestionLength3;
    std::string VerticalQuestionLength4;
    std::string VerticalQuestionLength5;
    std::string VerticalQuestionLength6;
    std::string VerticalQuestionLength7;
    std::string VerticalQuestionLength8;
    std::string VerticalQuestionLength9;
    std::string VerticalQuestionLength10;
    std::string VerticalQuestionLength11;
    std::string VerticalQuestionLength12;

    // The range text of a word length, or null when the row has no column for it (horizontal
    // words of 3 to 12 letters, vertical words of 2 to 12).
    const std::string* HorizonQuestionLength(int length) const;
    const std::string* VerticalQuestionLength(int length) const;
    // A column by its member name ("HorizonQuestionLength5"), or null.
    const std::string* FieldByName(std::string_view name) const;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        v("ID", r.ID);
        v("LevelPosition", r.LevelPosition);
        v("LevelProgress", r.LevelProgress);
        v("HorizonQuestionLength3", r.HorizonQuestionLength3);
        v("HorizonQuestionLength4", r.HorizonQuestionLength4);
        v("HorizonQuestionLength5", r.HorizonQuestionLength5);
        v("HorizonQuestionLength6", r.HorizonQuestionLength6);
        v("HorizonQuestionLength7", r.HorizonQuestionLength7);
        v("HorizonQuestionLength8", r.HorizonQuestionLength8);
        v("HorizonQuestionLength9", r.HorizonQuestionLength9);
        v("HorizonQuestionLength10", r.HorizonQuestionLength10);
        v("HorizonQuestionLength11", r.HorizonQuestionLength11);
        v("HorizonQuestionLength12", r.HorizonQuestionLength12);
        v("VerticalQuestionLength2", r.VerticalQuestionLength2);
        v("VerticalQuestionLength3", r.VerticalQuestionLength3);
        v("VerticalQuestionLength4", r.VerticalQuestionLength4);
        v("VerticalQuestionLength5", r.VerticalQuestionLength5);
        v("VerticalQuestionLength6", r.VerticalQuestionLength6);
        v("VerticalQuestionLength7", r.VerticalQuestionLength7);
        v("VerticalQuestionLength8", r.VerticalQuestionLength8);
        v("VerticalQuestionLength9", r.VerticalQuestionLength9);
        v("VerticalQuestionLength10", r.VerticalQuestionLength10);
        v("VerticalQuestionLength11", r.VerticalQuestionLength11);
        v("VerticalQuestionLength12", r.VerticalQuestionLength12);
    }
};

// The second fly-letter table: the same rows in a file of their own.
struct ClassicFlyLetterNewConfig : ClassicFlyLetterConfig {};

}  // namespace Config
