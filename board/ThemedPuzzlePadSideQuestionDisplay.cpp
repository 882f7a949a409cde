/*
 * Builds the clue list from the controller's sorted questions and keeps one entry highlighted as
 * the current word changes. Entries are cloned from a template under one content node, first the
 * across section, then the down section. Each entry is recorded twice: in its section's list,
 * which serves the lookup by word, and in a map by question ID, which serves completion. A
 * vertical group has a single entry, so its words are matched through the group number.
 */
#include "board/ThemedPuzzlePadSideQuestionDisplay.h"

#include "board/PadQuestionItem.h"
#include "board/ThemedPuzzleNormalWord.h"
#include "board/ThemedPuzzlePadGameManager.h"
#include "board/ThemedPuzzleQuestion.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Text.h"

PadQuestionItem* ThemedPuzzlePadSideQuestionDisplay::SelectedItem() const { return _selectedClueItem.Get(); }

Engine::RectTransform* ThemedPuzzlePadSideQuestionDisplay::ClueContent() const { return _clueContent.Get(); }

void ThemedPuzzlePadSideQuestionDisplay::AddTitle(const std::string& text) {
    auto* tpl = _clueTitleTemplate.Get();
    auto* content = _clueContent.Get();
    if (!tpl || !content) return;
    auto* title = Engine::GameObject::Instantiate(*tpl, content);
    // A clone takes over the template's active flag, so it is switched on in case the template is
    // kept hidden.
    title->SetActive(true);
    if (auto* label = title->GetTransform()->Find("Text"))
        if (auto* t = label->GetGameObject()->GetComponent<Engine::Text>()) t->SetText(text);
}

// Appends to the content and the lists without clearing them, so call it once per view and only
// after the controller has sorted its questions.
void ThemedPuzzlePadSideQuestionDisplay::ShowClues() {
    auto* controller = dynamic_cast<ThemedPuzzlePadGameManager*>(GameManager());
    if (!controller || !_clueContent || !_clueItemTemplate || !_clueTitleTemplate) {
        Engine::Log::Error("side list: no tablet controller or no entry and title views; the clues stay unlisted");
        return;
    }
    AddTitle("Across");
    CreateClueItems(controller->AcrossQuestions(), _clueContent.Get(), _acrossClueItems);
    AddTitle("Down");
    CreateClueItems(controller->ThemeQuestions(), _clueContent.Get(), _themeClueItems);
}

void ThemedPuzzlePadSideQuestionDisplay::CreateClueItems(const std::vector<ThemedPuzzleQuestion*>& questions,
                                                         Engine::RectTransform* content, std::vector<PadQuestionItem*>& list) {
    auto* controller = dynamic_cast<ThemedPuzzlePadGameManager*>(GameManager());
    auto* tpl = _clueItemTemplate.Get();
    if (!tpl || !content) return;
    for (auto* question : questions) {
        auto* view = Engine::GameObject::Instantiate(*tpl, content);
        view->SetActive(true);
        auto* item = view->GetComponent<PadQuestionItem>();
        // Every clone comes from the same template, so one without the component ends the loop;
        // the useless view is removed first.
        if (!item) {
            Engine::Log::Error("side list: the entry view carries no PadQuestionItem");
            Engine::Object::Destroy(view);
            return;
        }
        item->Init(question, controller);
        list.push_back(item);
        // For a down entry the key is the ID of the group's place-1 question, because that is the
        // question listed.
        _padQuestionItems[question->ID] = item;
    }
}

PadQuestionItem* ThemedPuzzlePadSideQuestionDisplay::GetClueItemByWord(const ThemedPuzzleNormalWord* word) const {
    if (!word) return nullptr;
    if (word->IsHorizontal()) {
        for (auto* item : _acrossClueItems)
            if (item->Question() && item->Question()->ID == word->QuestionId()) return item;
        return nullptr;
    }
    // Any word of a group leads to the same entry: the word at place 3 of group 2 finds the
    // question at place 1 of group 2.
    for (auto* item : _themeClueItems)
        if (auto* q = item->Question(); q && q->VerticalWordGroup == word->VerticalGroup() && q->WordIndexInVerticalGroup == 1)
            return item;
    return nullptr;
}

void ThemedPuzzlePadSideQuestionDisplay::OnWordChange(ThemedPuzzleNormalWord* acrossWord, ThemedPuzzleNormalWord* downWord,
                                                      bool acrossSelected) {
    // The old entry is reset before the new one is marked, so an entry that stays selected ends up
    // marked. When no entry matches, nothing is selected.
    if (auto* old = _selectedClueItem.Get()) old->SetUnselected();
    _selectedClueItem = GetClueItemByWord(acrossSelected ? acrossWord : downWord);
    if (auto* item = _selectedClueItem.Get()) item->SetSelected();
}

void ThemedPuzzlePadSideQuestionDisplay::OnWordCompleted(const std::vector<BaseWord*>& words) {
    for (auto* word : words) {
        if (!word) continue;
        // Words whose ID has no entry are passed over, such as a group's words after place 1.
        auto it = _padQuestionItems.find(word->QuestionId());
        if (it != _padQuestionItems.end()) it->second->SetCompleted();
    }
}

void ThemedPuzzlePadSideQuestionDisplay::Load(const Engine::Json& json, Engine::LoadContext& context) {
    GameEntity::Load(json, context);
    context.Link(_clueContent, *this, json, "clueContent");
    context.Link(_clueItemTemplate, *this, json, "clueItemTemplate");
    context.Link(_clueTitleTemplate, *this, json, "clueTitleTemplate");
}

// Also covers _selectedClueItem, which Load does not link because it is set at run time.
void ThemedPuzzlePadSideQuestionDisplay::RemapReferences(const Engine::CloneMap& map) {
    GameEntity::RemapReferences(map);
    map.Remap(_clueContent);
    map.Remap(_clueItemTemplate);
    map.Remap(_clueTitleTemplate);
    map.Remap(_selectedClueItem);
}
