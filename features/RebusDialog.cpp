/*
 * Builds the scrolling list of collection pictures and the detail view of a single one. Each
 * window finds its view component under "Content", wires the buttons and then hands over: the
 * browser's Init orders the rows and lets the list call back for cells, while the detail's SetUI
 * receives the row and sprite from the window arguments. OnSetupCell reuses cells the list has
 * queued and fills them through RebusItem::SetUI. List and detail each look up by id in DataMgr
 * whether a row is collected.
 */
#include "features/RebusDialog.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"
#include "framework/ConfigMgr.h"
#include "framework/DataMgr.h"
#include "framework/UIMgr.h"

namespace Game {

// ---- the browser ---------------------------------------------------------------------------------

void RebusDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_listControl, *this, json, "m_listControl");
    context.Link(m_rebusItemTemplate, *this, json, "m_rebusItemTemplate");
    context.Link(m_closeButton, *this, json, "m_closeButton");
}

void RebusDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_listControl);
    map.Remap(m_rebusItemTemplate);
    map.Remap(m_closeButton);
}

void RebusDialog::Init() {
    m_acquiredRebus.clear();
    m_notAcquiredRebus.clear();
    // Stays empty when the table is not available; the list is then given a count of 0.
    std::vector<Config::RebusPictureCollectionConfig> rows;
    if (auto all = Framework::ConfigMgr::GetAll<Config::RebusPictureCollectionConfig>()) rows = *all;
    const auto& collected = Framework::DataMgr::AcquiredRebusIds();
    m_rebusConfigs = RebusRules::DisplayOrder(rows, collected);
    for (auto& row : m_rebusConfigs)
        (std::find(collected.begin(), collected.end(), row.Id) != collected.end() ? m_acquiredRebus : m_notAcquiredRebus)
            .push_back(row);
    // Cell index i stands for row i of m_rebusConfigs, so the rows are in place and both callbacks
    // set before the list learns the count.
    auto* list = m_listControl.Get();
    if (!list) return;
    // The callbacks hold a Ref instead of the bare pointer and test it on each call, so a list
    // that outlives this component gets a null cell and does not call into a destroyed object.
    Engine::Ref<RebusDialog> self(this);
    list->EventSetupObj = [self](int index) -> Engine::GameObject* { return self ? self->OnSetupCell(index) : nullptr; };
    list->EventEnqueue = [self](Engine::GameObject* cell) {
        if (self) self->OnCellEnqueue(cell);
    };
    list->RefreshCellCount(int(m_rebusConfigs.size()), true, true);
}

Engine::GameObject* RebusDialog::OnSetupCell(int index) {
    // With 5 rows, indices 0 to 4 are served and -1 or 5 gives null.
    if (index < 0 || size_t(index) >= m_rebusConfigs.size()) return nullptr;
    auto* list = m_listControl.Get();
    RebusItem* cell = nullptr;
    // Each queue entry is popped whether usable or not, so the loop ends: entries whose object is
    // gone or that carry no RebusItem are dropped, and the first usable one becomes the cell.
    while (!cell && list && !list->CellQueue().empty()) {
        if (auto* go = list->CellQueue().front().Get()) cell = go->GetComponent<RebusItem>();
        list->CellQueue().pop_front();
    }
    if (!cell) {
        // Cloning happens only when the queue offered nothing. The clone hangs under the list, or
        // under this component if the list is gone.
        auto* tpl = m_rebusItemTemplate.Get();
        if (!tpl) return nullptr;
        cell = Engine::GameObject::Instantiate(*tpl, list ? list->GetTransform() : GetTransform());
    }
    // A fresh clone is inactive like its template and would stay invisible without this.
    cell->GetGameObject()->SetActive(true);
    cell->SetUI(m_rebusConfigs[size_t(index)]);
    return cell->GetGameObject();
}

void RebusDialog::OnCellEnqueue(Engine::GameObject* cell) {
    // The cell gives up its picture as it leaves the view, without waiting for its next SetUI.
    if (auto* item = cell ? cell->GetComponent<RebusItem>() : nullptr) item->ReleaseResource();
}

// ---- the detail ----------------------------------------------------------------------------------

void RebusDetailDialog::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(m_closeBtn, *this, json, "m_closeBtn");
    context.Link(m_showAnswerBtn, *this, json, "m_showAnswerBtn");
    context.Link(m_image, *this, json, "m_image");
    context.Link(m_text, *this, json, "m_text");
    context.Link(m_notRequired, *this, json, "m_notRequired");
}

void RebusDetailDialog::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_closeBtn);
    map.Remap(m_showAnswerBtn);
    map.Remap(m_image);
    map.Remap(m_text);
    map.Remap(m_notRequired);
}

void RebusDetailDialog::SetUI(const Config::RebusPictureCollectionConfig& row, std::shared_ptr<const Engine::Sprite> picture) {
    m_rebusPictureCollectionConfig = row;
    // The lock state is worked out here from the row's id, not passed in by the opener; ShowAnswer
    // later relies on the result.
    const auto& collected = Framework::DataMgr::AcquiredRebusIds();
    m_isUnlocked = std::find(collected.begin(), collected.end(), row.Id) != collected.end();
    if (auto* mark = m_notRequired.Get()) mark->SetActive(!m_isUnlocked);
    // For a locked row the image is left as the template has it, even if a picture was passed.
    if (m_isUnlocked)
        if (auto* image = m_image.Get()) image->SetSprite(std::move(picture));
    if (auto* text = m_text.Get()) text->SetText(m_isUnlocked ? kUnlockedText : kLockedText);
}

void RebusDetailDialog::ShowAnswer() {
    // The answer button is wired for locked rows too, so this test is what withholds the answer.
    // It also holds before SetUI has run, as m_isUnlocked starts false.
    if (!m_isUnlocked) return;
    if (auto* text = m_text.Get()) text->SetText(m_rebusPictureCollectionConfig.Answer);
}

// ---- the windows ---------------------------------------------------------------------------------

void RebusDialogWindow::OnCreatedAsync(const Framework::Args&) {
    m_Dialog = Child(kDialog);
    auto* dialog = m_Dialog.Get();
    if (!dialog) return;
    if (auto* b = dialog->m_closeButton.Get()) Listen<&RebusDialogWindow::OnClose>(*b, b->onClick);
    dialog->Init();
}

void RebusDialogWindow::OnClose() { Framework::UIMgr::Close(*this); }

void RebusDetailDialogWindow::OnCreatedAsync(const Framework::Args& args) {
    m_Dialog = Child(kDialog);
    auto* dialog = m_Dialog.Get();
    if (!dialog) return;
    // Wired before the arguments are read, so a window opened without a row can still be closed.
    if (auto* b = dialog->m_closeBtn.Get()) Listen<&RebusDetailDialogWindow::OnClose>(*b, b->onClick);
    if (auto* b = dialog->m_showAnswerBtn.Get()) Listen<&RebusDetailDialogWindow::OnAnswer>(*b, b->onClick);
    const auto* row = Arg<Config::RebusPictureCollectionConfig>(args, 0, "row");
    if (!row) return;
    // Stays null if the opener's picture had not arrived yet; an unlocked row then shows its text
    // with no sprite.
    std::shared_ptr<const Engine::Sprite> picture;
    if (auto* p = Arg<std::shared_ptr<const Engine::Sprite>>(args, 1)) picture = *p;
    dialog->SetUI(*row, std::move(picture));
}

void RebusDetailDialogWindow::OnClose() { Framework::UIMgr::Close(*this); }

void RebusDetailDialogWindow::OnAnswer() {
    if (auto* dialog = m_Dialog.Get()) dialog->ShowAnswer();
}

}  // namespace Game
