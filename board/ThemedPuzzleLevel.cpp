/*
 * Loads and releases a level's pictures, compares stored records and converts them to and from
 * JSON. Question pictures are handled by the questions themselves, the theme picture through
 * LevelPicture.
 */
#include "board/ThemedPuzzleLevel.h"

#include <algorithm>

#include "board/LevelPicture.h"
#include "framework/JsonField.h"

void ThemedPuzzleLevel::LoadLocalRes(const std::function<void(bool)>& ok) {
    bool all = true;
    // A question without a picture name is skipped and does not count as a failure.
    for (auto& q : Questions)
        if (!q.SpriteName.empty() && !q.LoadLocalImage(ID, version)) all = false;
    if (!ThemeImage.empty() && !LoadLocalImage()) all = false;
    if (ok) ok(all);
}

bool ThemedPuzzleLevel::LoadLocalImage() {
    // The handle is filled along with the sprite and must be kept, as Release gives both back.
    ImageSprite = LevelPicture::Load(ID, version, ThemeImage, handle);
    return ImageSprite != nullptr;
}

void ThemedPuzzleLevel::Release() {
    LevelPicture::Release(ImageSprite, handle);
    for (auto& q : Questions) q.Release();
}

bool ThemedPuzzleLevel::SameRecord(const ThemedPuzzleLevel& o) const {
    return ID == o.ID && SizeRow == o.SizeRow && SizeCol == o.SizeCol && version == o.version && Theme == o.Theme &&
           ThemeImage == o.ThemeImage && IsForcedUpdate == o.IsForcedUpdate && ChooseThemes == o.ChooseThemes &&
           std::equal(Questions.begin(), Questions.end(), o.Questions.begin(), o.Questions.end(),
                      [](const auto& a, const auto& b) { return a.SameRecord(b); });
}

void to_json(Engine::Json& j, const ThemedPuzzleLevel& v) { Framework::JsonField::WriteFields(j, v); }
void from_json(const Engine::Json& j, ThemedPuzzleLevel& v) { Framework::JsonField::ReadFields(j, v); }
