/*
 * Watches how long the player stays on a vertical word and how often its group is entered wrongly,
 * and then offers a tip that moves the focus elsewhere. Init decides whether the level is watched;
 * until it has done so, OnWordChange and AddWrongCount return at once. Both triggers, the
 * CountDown routine and the wrong-entry counter, end in ShowGuide, which checks the state of the
 * game before it calls Show. The rules for groups and targets are left to BoardRules, with words
 * handed over as indices into the cell manager's list.
 */
#include "board/TryOtherWord.h"

#include "board/BaseGameManager.h"
#include "board/ThemedPuzzleCellManager.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestionDisplay.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "board/TipRules.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"

void TryOtherWord::Awake() {
    Engine::Ref<TryOtherWord> self(this);
    if (auto* button = m_button.Get())
        m_Wiring.Add(*button, button->onClick, Engine::Delegate<void()>([self] {
                         if (auto* tip = self.Get()) tip->OnClick();
                     }));
}

void TryOtherWord::Init() {
    Hide();
    m_inShowLevel = false;
    m_cellManager = nullptr;
    auto* controller = dynamic_cast<ThemedPuzzleGameManager*>(GameManager());
    // A level id that does not read as a number keeps the tip off.
    if (!controller || !BoardRules::TipWatchesLevel(controller->GetLevelID())) return;
    m_cellManager = dynamic_cast<ThemedPuzzleCellManager*>(controller->CellManager());
    m_inShowLevel = m_cellManager != nullptr;
    // The tip goes whenever the picture box closes.
    auto* clues = controller->GetEntity<ThemedPuzzleQuestionDisplay>();
    if (auto* box = clues ? clues->PicBox() : nullptr; box && m_inShowLevel)
        m_Wiring.Add<&TryOtherWord::Hide>(*box, box->closeCallback, this);
}

void TryOtherWord::Show() {
    if (auto* mask = m_mask.Get()) mask->SetActive(true);
    if (auto* content = m_content.Get()) content->SetActive(true);
    m_isShown = true;
}

void TryOtherWord::Hide() {
    if (auto* mask = m_mask.Get()) mask->SetActive(false);
    if (auto* content = m_content.Get()) content->SetActive(false);
    m_isShown = false;
}

void TryOtherWord::Stop() {
    m_CountDown.Stop();
    m_wrongCount = 0;
    // With this off, later word changes and wrong entries are ignored too, so nothing restarts the
    // wait until Init switches it on again.
    m_inShowLevel = false;
    Hide();
}

void TryOtherWord::RestartCountDown() {
    // Stopping the old routine first keeps a single wait running, and each restart gives the
    // player the full time again.
    m_CountDown.Stop();
    m_CountDown = StartRoutine(CountDown());
}

Engine::Routine TryOtherWord::CountDown() {
    co_await Engine::WaitSeconds{BoardRules::kTipWaitSeconds};
    ShowGuide();
}

void TryOtherWord::OnWordChange(BaseWord* word) {
    if (!m_inShowLevel) return;
    if (m_isShown) Hide();
    m_CountDown.Stop();
    // Entries are counted per stay on a word, so a change to another word of the same group also
    // starts from zero.
    m_wrongCount = 0;
    // A null or horizontal word fails the test below and leaves the wait stopped.
    auto* themed = dynamic_cast<ThemedPuzzleNormalWord*>(word);
    if (themed && !themed->IsHorizontal()) RestartCountDown();
}

void TryOtherWord::AddWrongCount(BaseWord* wrongWord) {
    if (!m_inShowLevel || !m_cellManager) return;
    auto* current = dynamic_cast<ThemedPuzzleNormalWord*>(m_cellManager->CurWord());
    if (!current || current->IsHorizontal() || !IsCurrentWord(current, wrongWord)) return;
    // Wrong entries one to four restart the wait, so the 40 s run from the latest mistake. The
    // fifth shows the guide without waiting.
    if (++m_wrongCount >= BoardRules::kTipWrongEntries) {
        ShowGuide();
        return;
    }
    RestartCountDown();
}

void TryOtherWord::ShowGuide() {
    // Both triggers are reset even when nothing is shown below, for instance because the level is
    // already finished. A later word change or wrong entry has to start them again.
    m_CountDown.Stop();
    m_wrongCount = 0;
    if (m_isShown) return;
    auto* controller = GameManager();
    if (controller && controller->CurGameStage() == EGameStage::PlayingGame && !controller->gameTempData.isLevelFinish)
        Show();
}

bool TryOtherWord::IsCurrentWord(BaseWord* currentWord, BaseWord* wrongWord) const {
    if (!m_cellManager) return false;
    std::vector<BaseCell*> cells;
    auto rules = m_cellManager->RuleView(cells);
    // A word that is not in the manager's list becomes -1, and the rules test both indices with
    // ValidWord before using them.
    auto index = [&](BaseWord* w) {
        const auto& words = m_cellManager->Words();
        auto it = std::find(words.begin(), words.end(), w);
        return it == words.end() ? -1 : int(it - words.begin());
    };
    return BoardRules::IsCurrentWord(rules, index(currentWord), index(wrongWord));
}

BaseWord* TryOtherWord::GetNextTarget(BaseWord* currentWord) {
    if (!m_cellManager) return nullptr;
    std::vector<BaseCell*> cells;
    auto rules = m_cellManager->RuleView(cells);
    const auto& words = m_cellManager->Words();
    auto it = std::find(words.begin(), words.end(), currentWord);
    // Without this check the iterator past the end would be turned into an index that names no
    // word.
    if (it == words.end()) return nullptr;
    int target = BoardRules::GetNextTarget(rules, int(it - words.begin()), m_cellManager->Random());
    return target < 0 ? nullptr : words[size_t(target)];
}

void TryOtherWord::OnClick() {
    // The tip goes away even when no target is found, in which case the focus stays where it is.
    Hide();
    if (!m_cellManager) return;
    if (auto* target = GetNextTarget(m_cellManager->CurWord())) {
        target->SetSelect(true);
        target->FocusFirstCanInputCell();
    }
}

void TryOtherWord::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(m_mask, *this, json, "tipMask");
    context.Link(m_button, *this, json, "button");
    context.Link(m_content, *this, json, "content");
}

void TryOtherWord::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(m_mask);
    map.Remap(m_button);
    map.Remap(m_content);
}
