#pragma once

#include <map>
#include <string>
#include <vector>

#include "board/GameEntity.h"
#include "engine/scene/Object.h"

namespace Engine {
class RectTransform;
}
class BaseWord;
class PadQuestionItem;
struct ThemedPuzzleQuestion;
class ThemedPuzzleNormalWord;

// The tablet's side list: an "Across" section with one entry per horizontal word and a "Down"
// section with one entry per vertical group, each by clue number. It follows the current word.
class ThemedPuzzlePadSideQuestionDisplay : public Engine::ComponentBase<ThemedPuzzlePadSideQuestionDisplay, GameEntity> {
public:
    void Init() { ShowClues(); }
    void ShowClues();
    void CreateClueItems(const std::vector<ThemedPuzzleQuestion*>& questions, Engine::RectTransform* content,
                         std::vector<PadQuestionItem*>& list);
    void OnWordChange(ThemedPuzzleNormalWord* acrossWord, ThemedPuzzleNormalWord* downWord, bool acrossSelected);
    void OnWordCompleted(const std::vector<BaseWord*>& words);
    PadQuestionItem* GetClueItemByWord(const ThemedPuzzleNormalWord* word) const;

    const std::vector<PadQuestionItem*>& AcrossItems() const { return _acrossClueItems; }
    const std::vector<PadQuestionItem*>& ThemeItems() const { return _themeClueItems; }
    PadQuestionItem* SelectedItem() const;
    Engine::RectTransform* ClueContent() const;

    // Fields of GameEntity and "clueContent", "clueItemTemplate", "clueTitleTemplate" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void AddTitle(const std::string& text);

    Engine::Ref<Engine::RectTransform> _clueContent;
    Engine::Ref<Engine::GameObject> _clueItemTemplate;
    Engine::Ref<Engine::GameObject> _clueTitleTemplate;
    Engine::NotCloned<std::vector<PadQuestionItem*>> _acrossClueItems;
    Engine::NotCloned<std::vector<PadQuestionItem*>> _themeClueItems;
    Engine::Ref<PadQuestionItem> _selectedClueItem;
    Engine::NotCloned<std::map<int, PadQuestionItem*>> _padQuestionItems;
};
