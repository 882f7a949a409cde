#include "board/ThemedPuzzleQuestion.h"

#include "board/LevelPicture.h"
#include "framework/JsonField.h"

using Framework::JsonField::Read;
using Framework::JsonField::Write;

bool ThemedPuzzleQuestion::IsHorizontal() const {
    return Type == WordType::Horizontal || Type == WordType::HorizontalColored;
}

bool ThemedPuzzleQuestion::IsVertical() const {
    return Type == WordType::Vertical || Type == WordType::VerticalCore || Type == WordType::VerticalColored;
}

bool ThemedPuzzleQuestion::IsFirstInGroup() const {
    return IsHorizontal() || WordIndexInVerticalGroup == 1;
}

bool ThemedPuzzleQuestion::LoadLocalImage(int levelId, int levelVersion) {
    ImageSprite = LevelPicture::Load(levelId, levelVersion, SpriteName, handle);
    return ImageSprite != nullptr;
}

void ThemedPuzzleQuestion::Release() {
    LevelPicture::Release(ImageSprite, handle);
}

bool ThemedPuzzleQuestion::SameRecord(const ThemedPuzzleQuestion& o) const {
    return static_cast<const BaseQuestionEntity&>(*this) == static_cast<const BaseQuestionEntity&>(o) &&
           Type == o.Type && banLetter == o.banLetter && VerticalWordGroup == o.VerticalWordGroup &&
           WordIndexInVerticalGroup == o.WordIndexInVerticalGroup && IsCoineWord == o.IsCoineWord &&
           Number == o.Number;
}

void to_json(Engine::Json& j, const ThemedPuzzleQuestion& v) {
    j = Engine::Json::object();
    to_json(j, static_cast<const BaseQuestionEntity&>(v));
    Write(j, "Type", v.Type);
    Write(j, "banLetter", v.banLetter);
    Write(j, "VerticalWordGroup", v.VerticalWordGroup);
    Write(j, "WordIndexInVerticalGroup", v.WordIndexInVerticalGroup);
    Write(j, "IsCoineWord", v.IsCoineWord);
    Write(j, "Number", v.Number);
    // Derived, written for readers of the stored copy; never read back.
    Write(j, "IsHorizontal", v.IsHorizontal());
    Write(j, "IsVertical", v.IsVertical());
    Write(j, "IsFirstInGroup", v.IsFirstInGroup());
}

void from_json(const Engine::Json& j, ThemedPuzzleQuestion& v) {
    from_json(j, static_cast<BaseQuestionEntity&>(v));
    Read(j, "Type", v.Type);
    Read(j, "banLetter", v.banLetter);
    Read(j, "VerticalWordGroup", v.VerticalWordGroup);
    Read(j, "WordIndexInVerticalGroup", v.WordIndexInVerticalGroup);
    Read(j, "IsCoineWord", v.IsCoineWord);
    Read(j, "Number", v.Number);
}
