#pragma once

#include <functional>
#include <vector>

#include "board/BaseHint.h"
#include "board/RuleBoard.h"
#include "engine/runtime/Routine.h"

class BaseCell;

// The lightning: on a tap, fills the first open cell of every unfinished horizontal word and one
// open cell of every vertical group that still has one.
class MultiCellsHint : public Engine::ComponentBase<MultiCellsHint, BaseHint> {
public:
    static constexpr const char* kSound = "Hint/lightning.wav";

    // A use before play starts; callBack runs once when the filled words have been checked.
    void UseAsPreSkill(std::function<void()> callBack);

    HintEnum Hint() const override { return HintEnum::Lightning; }
    EGuideType GuideType() const override { return EGuideType::GuideLightning; }
    void OnClick() override;
    std::string GetHintCellIndex() const override;
    std::string GetHintWord() const override { return {}; }
    void OnUseHint() override;
    void OnCancelHint() override { OnHintEnd(); }
    void OnHintWork() override;
    std::string GetHintTitle() const override { return "Letter Storm"; }
    std::string GetReportName() const override { return "Hint3"; }

    // The cells a use fills, in the order they are chosen.
    std::vector<BaseCell*> ChooseCells() const;

    // A spread pick nothing calls: while at least as many cells are wanted as there are lists,
    // every list gives one random cell; then that many lists, drawn at random, give one each.
    template <class Cell>
    static void RandomSelWordCells(std::vector<Cell>& hintCells, std::vector<std::vector<Cell>>& wordCells,
                                   int hintCellCount, BoardRules::Rng& rng);
    static std::vector<int> RandomIndexFromCount(int count, int selCount, BoardRules::Rng& rng) {
        std::vector<int> indexes;
        for (int i = 0; i < count; ++i) indexes.push_back(i);
        return BoardRules::PickFromList(indexes, selCount, rng);
    }

    // Fields: the inherited ones and "flyEffect", "boomEffect" (paths).
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    Engine::Ref<Engine::GameObject> flyEffect;
    Engine::Ref<Engine::GameObject> boomEffect;
    int maxHintCellCount = 6;
    std::function<void()> workEndCallBack;

private:
    Engine::Routine FillCells(std::vector<Engine::Ref<BaseCell>> cells);
    void WordsChecked();
};

template <class Cell>
void MultiCellsHint::RandomSelWordCells(std::vector<Cell>& hintCells, std::vector<std::vector<Cell>>& wordCells,
                                        int hintCellCount, BoardRules::Rng& rng) {
    auto takeOne = [&](std::vector<Cell>& list) {
        size_t at = BoardRules::DrawIndex(rng, list.size());
        hintCells.push_back(list[at]);
        list.erase(list.begin() + std::ptrdiff_t(at));
    };
    auto dropEmpty = [&] {
        std::erase_if(wordCells, [](const std::vector<Cell>& l) { return l.empty(); });
    };
    dropEmpty();
    while (hintCellCount > 0 && !wordCells.empty() && hintCellCount >= int(wordCells.size())) {
        for (auto& list : wordCells) {
            if (hintCellCount <= 0) break;
            takeOne(list);
            --hintCellCount;
        }
        dropEmpty();
    }
    if (hintCellCount <= 0 || wordCells.empty()) return;
    for (int i : RandomIndexFromCount(int(wordCells.size()), hintCellCount, rng)) takeOne(wordCells[size_t(i)]);
}
