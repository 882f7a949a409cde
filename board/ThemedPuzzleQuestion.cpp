/*
 * Supplies the direction tests, picture handling and comparison of a question record. Both JSON
 * directions go through the one field list in VisitFields, so a new stored member is added there
 * and in SameRecord.
 */
#include "board/ThemedPuzzleQuestion.h"

#include "board/LevelPicture.h"
#include "framework/JsonField.h"

bool ThemedPuzzleQuestion::IsHorizontal() const {
    return Type == WordType::Horizontal || Type == WordType::HorizontalColored;
}

bool ThemedPuzzleQuestion::IsVertical() const {
    return Type == WordType::Vertical || Type == WordType::VerticalCore || Type == WordType::VerticalColored;
}

bool ThemedPuzzleQuestion::IsFirstInGroup() const {
    return IsHorizontal() || WordIndexInVerticalGroup == 1;
}

// The handle is filled along with the sprite and must stay with it, since Release needs both.
bool ThemedPuzzleQuestion::LoadLocalImage(int levelId, int levelVersion) {
    ImageSprite = LevelPicture::Load(levelId, levelVersion, SpriteName, handle);
    return ImageSprite != nullptr;
}

void ThemedPuzzleQuestion::Release() {
    LevelPicture::Release(ImageSprite, handle);
}

bool ThemedPuzzleQuestion::SameRecord(const ThemedPuzzleQuestion& o) const {
    // The casts select the base record's own comparison. Number counts too, so a question differs
    // from its earlier copy once the tablet layout has numbered it.
    return static_cast<const BaseQuestionEntity&>(*this) == static_cast<const BaseQuestionEntity&>(o) &&
           Type == o.Type && banLetter == o.banLetter && VerticalWordGroup == o.VerticalWordGroup &&
           WordIndexInVerticalGroup == o.WordIndexInVerticalGroup && IsCoineWord == o.IsCoineWord &&
           Number == o.Number;
}

void to_json(Engine::Json& j, const ThemedPuzzleQuestion& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, ThemedPuzzleQuestion& v) { Framework::JsonField::ReadFields(j, v); }
