#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/ThemedPuzzleQuestion.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"
#include "engine/json/Json.h"

// One level: the grid size, its content version, its theme and its questions. A plain record; the
// board upper-cases answers and sorts the questions in place when it builds the grid.
struct ThemedPuzzleLevel {
    // Levels are numbered from 1; 0 is an empty record.
    int ID = 0;
    int SizeRow = 0;
    int SizeCol = 0;
    // Downloaded files and pictures exist per id and version.
    int version = 0;
    // Shown by the theme window; empty when unset.
    std::string Theme;
    // The theme picture; empty when the level has none.
    std::string ThemeImage;
    // A downloaded copy of this version replaces a started level's playing copy.
    bool IsForcedUpdate = false;
    std::vector<ThemedPuzzleQuestion> Questions;
    // The daily theme poll's choices; absent outside daily levels.
    std::optional<std::vector<std::string>> ChooseThemes;

    // Run time only, never written: the loaded theme picture and its asset-system handle.
    std::shared_ptr<Engine::Sprite> ImageSprite;
    Engine::AssetHandle<Engine::Sprite> handle;

    // Loads every picture of the level in this call (question pictures in list order, then the
    // theme picture), trying each even after one failed; ok(true) when all are present (also when
    // there are none). No call without ok.
    void LoadLocalRes(const std::function<void(bool)>& ok);
    // Loads the theme picture; true when it is set.
    bool LoadLocalImage();
    // Lets go of the theme picture, then of every question's. Harmless twice or after a failed load.
    void Release();

    // The stored members, questions included (run-time pictures aside).
    bool SameRecord(const ThemedPuzzleLevel& other) const;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        using Framework::JsonField::EmptyAsNull;
        v("ID", r.ID);
        v("SizeRow", r.SizeRow);
        v("SizeCol", r.SizeCol);
        v("version", r.version);
        v("Theme", EmptyAsNull(r.Theme));
        v("ThemeImage", EmptyAsNull(r.ThemeImage));
        v("IsForcedUpdate", r.IsForcedUpdate);
        v("Questions", r.Questions);
        v("ChooseThemes", r.ChooseThemes);
    }
};

void to_json(Engine::Json& j, const ThemedPuzzleLevel& v);
void from_json(const Engine::Json& j, ThemedPuzzleLevel& v);
