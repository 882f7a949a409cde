/*
 * Aims a hint at the board in two ways: by dragging it there, or by a tap on the hint followed by
 * a tap on the click area. Both ways clear the old target, try to take a new one through the
 * virtual hooks and finish in UseOrCancel. dragStarted separates the two, since it makes the
 * release and click handlers stand back while a drag runs. The use tip opens asynchronously, and a
 * request number decides whether it is still wanted when it arrives.
 */
#include "board/BaseDragHint.h"

#include "board/BaseCellManager.h"
#include "board/BaseSkillManager.h"
#include "board/HintCommNotice.h"
#include "engine/input/RectTransformUtility.h"
#include "engine/scene/LoadContext.h"
#include "engine/scene/RectTransform.h"
#include "framework/UIMgr.h"
#include "framework/sound/SoundMgr.h"

// ---- the click area ----------------------------------------------------------------------------

void HintClickArea::SetDuringChoose(bool choosing) {
    // The flag and the view change together, so IsChooseEnable also tells whether the area has
    // been switched on.
    isDuringChooseTarget = choosing;
    GetGameObject()->SetActive(choosing);
}

void HintClickArea::OnPointerUp(Engine::PointerEventData& data) {
    if (auto* owner = hint.Get()) owner->OnChooseTargetClick(data);
}

// ---- choosing by tap ---------------------------------------------------------------------------

bool BaseDragHint::IsChooseEnable() const {
    auto* area = clickArea.Get();
    return area && area->IsDuringChoose();
}

void BaseDragHint::SetChooseEnable(bool enable) {
    auto* area = clickArea.Get();
    if (!area) return;
    area->SetDuringChoose(enable);
    // The release goes to the hint that enabled the area last. Switching the area off leaves the
    // owner in place.
    if (enable) area->hint = this;
}

void BaseDragHint::Init(BaseSkillManager* manager, const Config::ItemsResourceConfig& config) {
    ClearTarget();
    BaseHint::Init(manager, config);
}

// Pays nothing yet: it only checks that the hint can be paid and opens the choosing state. The use
// itself starts from OnChooseTargetClick, once the board has been tapped.
void BaseDragHint::OnClick() {
    if (!CanPay()) {
        OnHintSelected(false);
        OnCancelHint();
        MoneyNotEnough();
        return;
    }
    Framework::SoundMgr::PlaySFX("Hint/hintfocuson.wav");
    if (!IsChooseEnable()) SetChooseEnable(true);
    RaiseGuideClose();
}

void BaseDragHint::OnChooseTargetClick(Engine::PointerEventData& data) {
    // Dropping the old target first means that a tap outside the viewport ends with none and
    // cancels, instead of using the hint on an earlier choice.
    ClearTarget();
    if (InViewport(data.position)) TakeTarget(data.position);
    SetChooseEnable(false);
    OnHintSelected(false);
    HideTopTip();
    UseOrCancel();
}

void BaseDragHint::UseOrCancel() {
    if (HasTarget()) UseHint(Hint(), false);
    else OnCancelHint();
}

// Without a board or a viewport the answer is false, so a tap or drop then ends as a cancel.
bool BaseDragHint::InViewport(Engine::Vector2 p) const {
    auto* board = Board();
    auto* viewport = board ? board->ScrollViewport() : nullptr;
    return viewport && Engine::RectTransformUtility::RectangleContainsScreenPoint(*viewport, p);
}

// ---- press and release while a drag runs ---------------------------------------------------------

void BaseDragHint::OnPointerUp(Engine::PointerEventData& data) {
    if (dragStarted) return;  // the end of the drag does the work
    BaseHint::OnPointerUp(data);
}

void BaseDragHint::OnPointerClick(Engine::PointerEventData& data) {
    if (dragStarted) return;
    BaseHint::OnPointerClick(data);
}

void BaseDragHint::OnLostFocus() {
    // Read before the base handler runs, so the decision below does not depend on what that
    // handler does to the flag.
    const bool dragging = dragStarted;
    BaseHint::OnLostFocus();
    if (!dragging) return;
    // The event has no real position; m_FocusLostEnd keeps OnHintDragEnd from looking for a target
    // at it.
    Engine::PointerEventData empty;
    m_FocusLostEnd = true;
    OnEndDrag(empty);
    m_FocusLostEnd = false;
    // OnEndDrag returns early when canPointDown is false and leaves the flag set. A flag left true
    // would make the hint ignore later releases and clicks.
    dragStarted = false;
}

// ---- drag ----------------------------------------------------------------------------------------

void BaseDragHint::OnBeginDrag(Engine::PointerEventData& data) {
    // The price is checked only here. A refused drag never sets dragStarted, so OnDrag and
    // OnEndDrag ignore the rest of it.
    if (!(unlocked && hintEnable && CanPay())) return;
    dragStarted = true;
    OnHintDragStart(data);
}

void BaseDragHint::OnDrag(Engine::PointerEventData& data) {
    if (!(dragStarted && unlocked && hintEnable)) return;
    OnHintDrag(data);
}

void BaseDragHint::OnEndDrag(Engine::PointerEventData& data) {
    if (!canPointDown || !dragStarted) return;
    dragStarted = false;
    if (unlocked && hintEnable) OnHintDragEnd(data);
    OnHintSelected(false);
}

void BaseDragHint::OnHintDragStart(Engine::PointerEventData& data) {
    ClearTarget();
    // Moved before it is shown, so it does not appear for a moment where the last drag left it.
    MoveDragged(data.position);
    if (auto* dragged = DraggedObj.Get()) dragged->SetActive(true);
}

void BaseDragHint::OnHintDrag(Engine::PointerEventData& data) {
    HighlightTarget(data.position, InViewport(data.position));
    MoveDragged(data.position);
    RaiseGuideClose();
}

void BaseDragHint::OnHintDragEnd(Engine::PointerEventData& data) {
    ClearTarget();
    // A focus loss ends the drag at no real point: nothing is taken, nothing is paid.
    if (!m_FocusLostEnd && InViewport(data.position)) TakeTarget(data.position);
    else ClearBoardHighlight();
    if (auto* dragged = DraggedObj.Get()) dragged->SetActive(false);
    UseOrCancel();
}

void BaseDragHint::MoveDragged(Engine::Vector2 p) {
    if (auto* dragged = DraggedObj.Get()) dragged->GetTransform()->SetPosition({p.x, p.y, 0});
}

// ---- the use tip ---------------------------------------------------------------------------------

void BaseDragHint::OnHintStart() {
    BaseHint::OnHintStart();
    ShowTopTip();
}

void BaseDragHint::OnHintEnd() {
    BaseHint::OnHintEnd();
    HideTopTip();
}

// Does nothing while a tip is held or on its way, and Lightning gets none. A notice that is
// already open is closed first.
void BaseDragHint::ShowTopTip() {
    if (topTipWindow || m_TipPending || Hint() == HintEnum::Lightning) return;
    Framework::UIMgr::Close<HintCommNotice>();
    m_TipPending = true;
    // The number marks this request. If request 1 is withdrawn, HideTopTip raises the counter to 2
    // and the next tip asks as 3; when the first tip arrives, 1 no longer matches and it closes.
    OpenTopTip(Engine::Ref<BaseDragHint>(this), ItemType(), ++m_TipRequest).Forget();
}

// Static, with a reference instead of this, because the hint may be destroyed while the window
// loads; self is read only after the wait.
Engine::Task<void> BaseDragHint::OpenTopTip(Engine::Ref<BaseDragHint> self, EItemType item, int request) {
    auto tip = co_await Framework::UIMgr::OpenAsync<HintCommNotice>(item, EHintNoticeType::HintUseTip);
    auto* hint = self.Get();
    if (hint && hint->m_TipRequest == request) {
        // Reset even when no tip came back, so that a later ShowTopTip can ask again.
        hint->m_TipPending = false;
        if (tip) hint->topTipWindow = tip;
        co_return;
    }
    // The hint ended while its tip was on the way (or is gone): the tip closes now.
    if (tip) Framework::UIMgr::Close(*tip);
}

void BaseDragHint::HideTopTip() {
    // Raised even when no tip is held, since one may still be loading.
    ++m_TipRequest;
    m_TipPending = false;
    if (!topTipWindow) return;
    // The field is emptied before the window closes, so anything that asks for TopTip during the
    // close gets null.
    auto tip = std::move(topTipWindow);
    topTipWindow.reset();
    Framework::UIMgr::Close(*tip);
}

// ---- template ------------------------------------------------------------------------------------

void BaseDragHint::Load(const Engine::Json& json, Engine::LoadContext& context) {
    BaseHint::Load(json, context);
    context.Link(clickArea, *this, json, "clickArea");
    context.Link(DraggedObj, *this, json, "DraggedObj");
}

// Passes both links through the clone map. A reference added to Load needs its line here too.
void BaseDragHint::RemapReferences(const Engine::CloneMap& map) {
    BaseHint::RemapReferences(map);
    map.Remap(clickArea);
    map.Remap(DraggedObj);
}
