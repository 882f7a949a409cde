/*
 * Runs the typing tutorial as a loop over the answers' letters. OnCreatedAsync resolves the board
 * objects, collects the words and letters and asks for the first key; a press of the armed key
 * reaches OnClickLetter, which calls ToNextLetter to release that key and arm the next. m_curKey
 * and m_curLetter are set and cleared together and tell what is lifted and listened to. When the
 * letters run out, ToNextLetter restores the layers and FinishGuide sends the closing event once;
 * OnDestroy undoes the lifting if the window goes earlier.
 */
#include "board/FirstShowWordGui.h"

#include <algorithm>
#include <cctype>

#include "board/BaseCellManager.h"
#include "board/BaseGameManager.h"
#include "board/BaseKeyBoard.h"
#include "board/BaseQuestionDisplay.h"
#include "board/BaseWord.h"
#include "board/GuideRules.h"
#include "board/KeyboardOneKey.h"
#include "board/ThemedPuzzleGameManager.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzleQuestion.h"
#include "board/ThemedPuzzleWordPicBox.h"
#include "board/UILayerMgr.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "framework/events/EventDispatcher.h"
#include "framework/events/GlobalEvents.h"
#include "services/BQReport.h"

namespace {

// The opener hands the controller on as a pointer or a weak handle, of either class.
BaseGameManager* ControllerArg(const Framework::Args& args) {
    if (args.empty()) return nullptr;
    const std::any& a = args[0];
    // any_cast matches the exact stored type, never a base class, so each form the opener may pass
    // needs its own test. An argument of some other type ends in null.
    if (auto* p = std::any_cast<ThemedPuzzleGameManager*>(&a)) return *p;
    if (auto* p = std::any_cast<BaseGameManager*>(&a)) return *p;
    if (auto* p = std::any_cast<Engine::Ref<ThemedPuzzleGameManager>>(&a)) return p->Get();
    if (auto* p = std::any_cast<Engine::Ref<BaseGameManager>>(&a)) return p->Get();
    return nullptr;
}

Engine::RectTransform* RectOf(Engine::Transform* t) { return t ? t->GetGameObject()->GetRectTransform() : nullptr; }

Engine::RectTransform* KeyLabelParent(const KeyboardOneKey& key) {
    auto* label = key.text.Get();
    return label ? RectOf(label->GetTransform()->Parent()) : nullptr;
}

// Built anew for Add and for Remove from the same method and window, so Disarm needs no stored
// delegate.
Engine::Delegate<void(std::string)> Handler(FirstShowWordGui* gui) {
    return Engine::Delegate<void(std::string)>::Bind<&FirstShowWordGui::OnClickLetter>(gui);
}

}  // namespace

void FirstShowWordGui::OnCreatedAsync(const Framework::Args& args) {
    BQReport::GameEventFunnel(GameEventFunnel::level_1_tutorial_1);
    if (auto* board = Child(kBoard)) m_boardTransform = board->GetRectTransform();
    if (auto* finger = Child(kFinger)) {
        m_finger = finger->GetRectTransform();
        finger->SetActive(false);
    }
    m_maskButton = Child(kMask);
    auto* des = Child(kDes);
    // Hidden until a target word is found, so the exit without a controller shows no text.
    if (des) des->GetGameObject()->SetActive(false);

    auto* controller = ControllerArg(args);
    if (!controller) {
        Engine::Log::Error("typing tutorial: opened without the level controller; it ends at once");
        FinishGuide();
        return;
    }
    m_gameManager = controller;
    m_keyBoard = controller->GetEntity<BaseKeyBoard>();
    m_cellManager = controller->CellManager();
    m_questionDisplay = controller->GetEntity<BaseQuestionDisplay>();

    // The words of group 1 in place order. Their letters are the board's answers, without the
    // blanks a level file's answer of several words holds.
    std::vector<BoardRules::GuideWord> words;
    // Grows in step with words, so an index returned by TutorialWords also finds the BaseWord
    // here. A word of another class or without a question must be left out of both lists.
    std::vector<BaseWord*> boardWords;
    if (auto* board = m_cellManager.Get())
        for (auto* word : board->Words()) {
            auto* normal = dynamic_cast<ThemedPuzzleNormalWord*>(word);
            auto* question = normal ? normal->Question() : nullptr;
            if (!question) continue;
            words.push_back({question->VerticalWordGroup, question->WordIndexInVerticalGroup, word->Answer()});
            boardWords.push_back(word);
        }
    for (int w : BoardRules::TutorialWords(words)) m_targetWords.push_back(boardWords[size_t(w)]);
    m_answers = BoardRules::TutorialLetters(words);

    if (!m_targetWords.empty()) {
        auto* first = m_targetWords.front();
        first->SetSelect(true);
        if (des) des->GetGameObject()->SetActive(true);
        first->FocusOneCell(first->FindFirstCanInputCell());
    } else {
        Engine::Log::Error("typing tutorial: the level has no word in vertical group 1");
    }
    UILayerMgr::HighLightUI(PicBoxParent(), false, UILayerMgr::kOrder);
    ToNextLetter();
}

// Looked up on each call instead of stored, so a reset made after the controller or the box has
// gone gets null, not an old pointer.
Engine::RectTransform* FirstShowWordGui::PicBoxParent() const {
    auto* controller = m_gameManager.Get();
    auto* box = controller ? controller->GetEntity<ThemedPuzzleWordPicBox>() : nullptr;
    return box ? RectOf(box->GetTransform()->Parent()) : nullptr;
}

KeyboardOneKey* FirstShowWordGui::CurKey() const { return m_curKey.Get(); }

void FirstShowWordGui::ToNextLetter() {
    if (m_finished) return;
    auto* keys = m_keyBoard.Get();
    auto hasKey = [keys](char c) { return keys && keys->GetOneKey(std::string(1, c)) != nullptr; };
    // The armed letter counts only while its key still exists; otherwise 0 is passed, as on the
    // first call.
    auto step = BoardRules::NextTutorialLetter(m_answers, m_curKey ? m_curLetter : 0, hasKey);
    if (!step.skipped.empty())
        Engine::Log::Warning("typing tutorial: the keyboard has no key for \"" + step.skipped + "\"; left out");
    switch (step.action) {
        case BoardRules::LetterAction::Finish:
            Disarm();
            if (auto* finger = m_finger.Get()) finger->GetGameObject()->SetActive(false);
            UILayerMgr::ResetUiLayer(PicBoxParent());
            FinishGuide();
            return;
        case BoardRules::LetterAction::Keep: return;
        case BoardRules::LetterAction::Arm: break;
    }
    // Comes after the switch so that Keep leaves the present key lifted and listened to. It must
    // run before m_curKey is overwritten, or the old key would keep its handler and its layer.
    Disarm();
    auto* key = keys->GetOneKey(std::string(1, step.letter));
    // Done once: for later keys the finger is already shown and lifted, and is only moved.
    if (auto* finger = m_finger.Get(); finger && !m_fingerLifted) {
        m_fingerLifted = true;
        finger->GetGameObject()->SetActive(true);
        UILayerMgr::HighLightUI(finger, false, 2);
    }
    m_curKey = key;
    m_curLetter = step.letter;
    // After the key's own listener, so the letter is typed before the next key lights.
    key->keyAction.Add(Handler(this));
    UILayerMgr::HighLightUI(RectOf(key->GetTransform()), true, 1);
    UILayerMgr::HighLightUI(KeyLabelParent(*key), false, 1);
    if (auto* finger = m_finger.Get()) {
        auto at = key->GetTransform()->Position();
        // A key at x 400, y 300 puts the finger at x 500, y 225, at the key's own z.
        finger->SetPosition({at.x + kFingerX, at.y + kFingerY, at.z});
    }
}

// The key is taken out and the fields cleared before the early return, so a second call, or one
// after the key has gone, touches no key.
void FirstShowWordGui::Disarm() {
    auto* key = m_curKey.Get();
    m_curKey = nullptr;
    m_curLetter = 0;
    if (!key) return;
    key->keyAction.Remove(Handler(this));
    UILayerMgr::ResetUiLayer(RectOf(key->GetTransform()));
    UILayerMgr::ResetUiLayer(KeyLabelParent(*key));
}

void FirstShowWordGui::OnClickLetter(std::string keyName) {
    std::transform(keyName.begin(), keyName.end(), keyName.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    BQReport::FirstWordGuide(m_currentGuideStep, "click_letter_" + keyName);
    // Must precede ToNextLetter, which may finish the tutorial and record this number. The count
    // starts at 2, so three presses are recorded as steps 2, 3 and 4, and a finish after the third
    // as step 5.
    ++m_currentGuideStep;
    ToNextLetter();
}

void FirstShowWordGui::FinishGuide() {
    if (m_finished) return;
    // Set before the event goes out, so a handler that leads back here or to ToNextLetter finds
    // the tutorial already ended.
    m_finished = true;
    BQReport::FirstWordGuide(m_currentGuideStep, "playgame");
    EventUtil::EventDispatcher::TriggerEvent(GlobalEvents::Event_GuideClose_ByType, EGuideType::GuideFirstEnter);
}

// After a normal end no key is armed and this only repeats the layer resets. It does not call
// FinishGuide, so closing early sends no closing event from here.
void FirstShowWordGui::OnDestroy() {
    // Closed before the last letter (a scene change): nothing stays lifted or armed.
    Disarm();
    UILayerMgr::ResetUiLayer(m_finger.Get());
    UILayerMgr::ResetUiLayer(PicBoxParent());
}
