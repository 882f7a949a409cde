/*
 * Builds the clue list window. OnCreatedAsync takes the words from the arguments, sets the title,
 * has BoardRules work out the row order and starts LoadRows, which makes the rows one after
 * another across several frames. The words are held as plain pointers, so they must stay alive
 * while rows are being loaded.
 */
#include "board/ThemedPuzzleWordPanel.h"

#include "board/DisplayRules.h"
#include "board/ThemedPuzzleClueItem.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "framework/ResMgr.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"

namespace {
constexpr int kRowsPerFrame = 10;
}

void ThemedPuzzleWordPanel::OnCreatedAsync(const Framework::Args& args) {
    if (auto* w = Arg<std::vector<BaseWord*>>(args, 0, "words")) words = *w;
    if (auto* daily = Arg<bool>(args, 1, "isDailyPanel")) isDailyPanel = *daily;
    OnClick<&ThemedPuzzleWordPanel::OnClickOK>(kOK);
    if (auto* block = Child(kBlock)) block->SetActive(false);

    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    bool dailyMode = world && world->CurGameMode() == GameMode::Daily;
    std::string levelId = std::to_string(world ? world->currentLevelID : 0);
    if (auto* title = Child(kTitle))
        title->SetText(BoardRules::ClueListTitle(dailyMode, levelId, Engine::Time::UtcNow().Month()));

    // One key for each word in the same order, because ClueListOrder answers with indexes into
    // words. A word of another type still gets a key, as not horizontal and with an empty tag, to
    // keep the indexes aligned.
    std::vector<BoardRules::ClueRowWord> keys;
    for (auto* word : words) {
        auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
        keys.push_back({themed && themed->IsHorizontal(), themed ? themed->NumTag() : std::string()});
    }
    std::vector<BaseWord*> rows;
    for (int i : BoardRules::ClueListOrder(keys, dailyMode)) rows.push_back(words[size_t(i)]);
    LoadRows(std::move(rows)).Forget();
}

Engine::Task<void> ThemedPuzzleWordPanel::LoadRows(std::vector<BaseWord*> rows) {
    auto* list = Child(kList);
    if (!list) co_return;
    Engine::Ref<Engine::GameObject> parent(list);
    for (size_t i = 0; i < rows.size(); ++i) {
        // Looked up again for each row: the window may have gone during an await, and then loading
        // stops with RowsLoaded still false.
        auto* at = parent.Get();
        if (!at) co_return;
        auto view = co_await Framework::ResMgr::InstantiateAsync(kRowAddress, at->GetTransform());
        auto* row = view.Get();
        if (!row) {
            Engine::Log::Error(std::string("clue list: the row ") + kRowAddress + " could not be made");
            // A failed row is left out and the later ones keep their numbers; the list still ends
            // up as loaded.
            continue;
        }
        row->GetTransform()->SetLocalScale({1, 1, 1});
        if (auto* item = row->GetComponent<ThemedPuzzleClueItem>()) item->SetData(rows[i], int(i), isDailyPanel);
        // Spreads the work over frames: 23 rows pause after rows 10, 20 and 23.
        if ((i + 1) % kRowsPerFrame == 0 || i + 1 == rows.size()) co_await Engine::Yield();
    }
    m_RowsLoaded = true;
}

void ThemedPuzzleWordPanel::OnClickOK() {
    // The block object, hidden at creation, is switched on before the window starts to close.
    if (auto* block = Child(kBlock)) block->SetActive(true);
    Framework::UIMgr::Close(*this);
}
