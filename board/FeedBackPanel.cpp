/*
 * Lets the player choose one reason for reporting a word, then mails the report and records it.
 * The chosen item lives in the panel's curItem: a tapped item writes itself there and asks the
 * panel to refresh, so the marks follow that one pointer. OnOpen stores the clue and id, SetPanel
 * connects the items and selects the first, and ClickOk reads all of it.
 */
#include "board/FeedBackPanel.h"

#include "board/FeedBackDialog.h"
#include "board/HelpRules.h"
#include "board/ThemedPuzzleLevel.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/CommonUtil.h"
#include "framework/Const.h"
#include "framework/DataMgr.h"
#include "framework/LocalData.h"
#include "framework/SystemManager.h"
#include "framework/UIMgr.h"
#include "modes/ThemedPuzzleSystem.h"
#include "services/BQReport.h"

namespace {
// The listener holds a Ref and looks the component up at each press, so a press that finds it gone
// does nothing. An unlinked button is skipped.
template <class C>
void Wire(Framework::Subscriptions& wiring, Engine::Button* button, C* self, void (C::*method)()) {
    if (!button) return;
    Engine::Ref<C> ref(self);
    wiring.Add(*button, button->onClick, Engine::Delegate<void()>([ref, method] {
                   if (auto* c = ref.Get()) (c->*method)();
               }));
}
}  // namespace

// ---- FeedBackItem -------------------------------------------------------------------------------------

void FeedBackItem::Awake() { Wire(m_Wiring, m_Button.Get(), this, &FeedBackItem::Click); }

// Clears the mark but leaves the panel's curItem alone; SetPanel selects the first item only after
// each one has been through here.
void FeedBackItem::Init(FeedBackPanel* panel) {
    curDialog = panel;
    if (auto* mark = select.Get()) mark->SetActive(false);
}

void FeedBackItem::Click() {
    if (auto* mark = select.Get()) mark->SetActive(true);
    if (!curDialog) return;
    // curItem must be written before Refresh, because RefreshClick compares each item against it.
    curDialog->curItem = this;
    curDialog->Refresh();
}

void FeedBackItem::RefreshClick() {
    if (auto* mark = select.Get()) mark->SetActive(curDialog && curDialog->curItem == this);
}

std::string FeedBackItem::ReasonText() const {
    auto* text = reason.Get();
    return text ? text->GetText() : std::string();
}

bool FeedBackItem::IsMarked() const {
    auto* mark = select.Get();
    return mark && mark->ActiveSelf();
}

void FeedBackItem::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(select, *this, json, "select");
    context.Link(reason, *this, json, "reason");
    context.Link(m_Button, *this, json, "button");
}

void FeedBackItem::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(select);
    map.Remap(reason);
    map.Remap(m_Button);
}

// ---- FeedBackPanel ------------------------------------------------------------------------------------

void FeedBackPanel::Awake() {
    Wire(m_Wiring, closeBtn.Get(), this, &FeedBackPanel::OnClickClose);
    Wire(m_Wiring, okBtn.Get(), this, &FeedBackPanel::ClickOk);
}

void FeedBackPanel::OnOpen(const std::string& clue, int id) {
    subject = clue;
    questionId = id;
    if (auto* text = questionDes.Get()) text->SetText(subject);
}

void FeedBackPanel::SetPanel(FeedBackPanel* panel) {
    // The cast reaches the vector inside the NotCloned wrapper, so the assignment replaces the
    // whole list.
    static_cast<std::vector<FeedBackItem*>&>(items) = GetGameObject()->GetComponentsInChildren<FeedBackItem>(true);
    for (auto* item : items) item->Init(panel);
    // Click needs curDialog, so this follows the Init loop. It gives ClickOk a reason before the
    // player taps anything; an empty list leaves curItem as it was.
    if (!items.empty()) items.front()->Click();
}

void FeedBackPanel::Refresh() {
    for (auto* item : items) item->RefreshClick();
}

void FeedBackPanel::CloseDialog() { Framework::UIMgr::Close<FeedBackDialog>(); }

void FeedBackPanel::OnClickClose() { CloseDialog(); }

// Each check returns before anything is sent, and the window closes only after SendEmail returns
// true and the record is made, so after a refusal the player can press again.
void FeedBackPanel::ClickOk() {
    if (!curItem) {
        Engine::Log::Error("word report: the window offers no reason to report; nothing is sent");
        return;
    }
    reason = curItem->ReasonText();
    auto* world = Game::SystemManager::ThemedPuzzleSystem();
    // Without a world the level id is 0 and level is null, so the error below names level 0.
    int levelId = world ? world->currentLevelID : 0;
    auto level = world ? world->GetPlayingPuzzleLevel(levelId) : nullptr;
    if (!level) {
        Engine::Log::Error("word report: no playing record of level " + std::to_string(levelId) + "; nothing is sent");
        return;
    }
    // The clue is a level file's text: SendEmail encodes it, so it stays one whole subject field.
    std::string mailSubject = BoardRules::ReportSubject(levelId, level->version, reason, subject);
    if (!Framework::CommonUtil::SendEmail(mailSubject, Framework::Const::WORD_EMAIL())) return;
    auto& local = Framework::DataMgr::localData;
    BQReport::WordFeedbackInfo(reason, std::to_string(questionId), local ? local->LastEnterLevelID.Value() : 0);
    CloseDialog();
}

void FeedBackPanel::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(questionDes, *this, json, "questionDes");
    context.Link(closeBtn, *this, json, "closeBtn");
    context.Link(okBtn, *this, json, "okBtn");
}

void FeedBackPanel::RemapReferences(const Engine::CloneMap& map) {
    Component::RemapReferences(map);
    map.Remap(questionDes);
    map.Remap(closeBtn);
    map.Remap(okBtn);
}
