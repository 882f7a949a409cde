#include "board/ThemedPuzzleLevel.h"

#include <algorithm>

#include "board/LevelJson.h"
#include "board/LevelPicture.h"
#include "framework/JsonField.h"

using Framework::JsonField::Read;
using Framework::JsonField::Write;

void ThemedPuzzleLevel::LoadLocalRes(const std::function<void(bool)>& ok) {
    bool all = true;
    for (auto& q : Questions)
        if (!q.SpriteName.empty() && !q.LoadLocalImage(ID, version)) all = false;
    if (!ThemeImage.empty() && !LoadLocalImage()) all = false;
    if (ok) ok(all);
}

bool ThemedPuzzleLevel::LoadLocalImage() {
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

void to_json(Engine::Json& j, const ThemedPuzzleLevel& v) {
    j = Engine::Json::object();
    Write(j, "ID", v.ID);
    Write(j, "SizeRow", v.SizeRow);
    Write(j, "SizeCol", v.SizeCol);
    Write(j, "version", v.version);
    LevelJson::WriteText(j, "Theme", v.Theme);
    LevelJson::WriteText(j, "ThemeImage", v.ThemeImage);
    Write(j, "IsForcedUpdate", v.IsForcedUpdate);
    Engine::Json questions = Engine::Json::array();
    for (const auto& q : v.Questions) questions.push_back(q);
    j["Questions"] = std::move(questions);
    Write(j, "ChooseThemes", v.ChooseThemes);
}

void from_json(const Engine::Json& j, ThemedPuzzleLevel& v) {
    Read(j, "ID", v.ID);
    Read(j, "SizeRow", v.SizeRow);
    Read(j, "SizeCol", v.SizeCol);
    Read(j, "version", v.version);
    Read(j, "Theme", v.Theme);
    Read(j, "ThemeImage", v.ThemeImage);
    Read(j, "IsForcedUpdate", v.IsForcedUpdate);
    Read(j, "Questions", v.Questions);
    Read(j, "ChooseThemes", v.ChooseThemes);
}
