#pragma once

#include <memory>

#include "board/BaseQuestionEntity.h"
#include "board/WordType.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Sprite.h"

// One question of a level: one word on the board.
struct ThemedPuzzleQuestion : BaseQuestionEntity {
    WordType Type = WordType::Horizontal;
    // Open cells the word keeps back from fly letters in game mode Main.
    int banLetter = 0;
    // The vertical group of the word; 0 for none.
    int VerticalWordGroup = 0;
    // The word's place in its vertical group, from 1.
    int WordIndexInVerticalGroup = 0;
    bool IsCoineWord = false;
    // The clue number the tablet layout gives the question.
    int Number = 0;

    // Run time only, never written: the loaded picture (downloaded or shipped) and, for a shipped
    // one, the asset-system handle it came through.
    std::shared_ptr<Engine::Sprite> ImageSprite;
    Engine::AssetHandle<Engine::Sprite> handle;

    // Type 1 or 4.
    bool IsHorizontal() const;
    // Type 2, 3 or 5. A Type outside 1 to 5 is neither horizontal nor vertical.
    bool IsVertical() const;
    // Horizontal, or place 1 of a vertical group (whatever the group number).
    bool IsFirstInGroup() const;

    // Loads the question's picture: the download of this level id and version when there is one,
    // else the shipped "CardImage/" picture, in this call. True when a picture is set.
    bool LoadLocalImage(int levelId, int levelVersion);
    // Lets go of the picture; harmless when none is loaded.
    void Release();

    // The stored members (the run-time picture is not part of a record's value).
    bool SameRecord(const ThemedPuzzleQuestion& other) const;

    template <class Self, class V>
    static void VisitFields(Self& r, V&& v) {
        using Framework::JsonField::WriteOnly;
        BaseQuestionEntity::VisitFields(r, v);
        v("Type", r.Type);
        v("banLetter", r.banLetter);
        v("VerticalWordGroup", r.VerticalWordGroup);
        v("WordIndexInVerticalGroup", r.WordIndexInVerticalGroup);
        v("IsCoineWord", r.IsCoineWord);
        v("Number", r.Number);
        // Derived, written for readers of the stored copy; never read back.
        v("IsHorizontal", WriteOnly(r.IsHorizontal()));
        v("IsVertical", WriteOnly(r.IsVertical()));
        v("IsFirstInGroup", WriteOnly(r.IsFirstInGroup()));
    }
};

void to_json(Engine::Json& j, const ThemedPuzzleQuestion& v);
void from_json(const Engine::Json& j, ThemedPuzzleQuestion& v);
