/*
 * Turns scroll movement into cell recycling. A scroll event reaches OnMoveUpdate, which converts
 * the content's position into a visible window; the two Update functions hand cells outside that
 * window to ObjectEnqueue and let SetupLineToLine ask the owner for cells of uncovered lines.
 * m_ltUsed holds the placed cells in index order, and the next lines to fill are worked out from
 * the positions of its first and last live cells, so moving a placed cell from elsewhere upsets
 * the count. Setup must come first, since it measures the view and pins the content's pivot, on
 * which the arithmetic rests.
 */
#include "framework/ui/InfiniteListControl.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/ScrollRect.h"

using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Rounds up so that a partly filled last line still counts: 10 cells at 3 a line give (10 + 2) / 3
// = 4 lines. A divisor of zero or less gives 0.
int CeilDiv(int a, int b) { return b <= 0 ? 0 : (a + b - 1) / b; }

template <class T>
void RemoveComponent(GameObject* go) {
    if (auto* c = go->GetComponent<T>()) Engine::Object::Destroy(c);
}

}  // namespace

// The offset is taken only from an array of exactly two numbers, otherwise m_offset keeps its
// value. A scroll rect that stays unset here is looked up on the parent by FindRects.
void InfiniteListControl::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    Engine::JsonFields::Read(json, "m_bHorizon", m_bHorizon);
    Engine::JsonFields::Read(json, "m_nCellHorizonCount", m_nCellHorizonCount);
    Engine::JsonFields::Read(json, "m_fCellHeight", m_fCellHeight);
    Engine::JsonFields::Read(json, "m_fCellWidth", m_fCellWidth);
    Engine::JsonFields::Read(json, "m_canBeDraged", m_canBeDraged);
    Engine::JsonFields::Read(json, "m_disappearY", m_disappearY);
    if (const Engine::Json* it = Engine::JsonFields::Find(json, "m_offset"); it && it->is_array() && it->size() == 2)
        m_offset = {(*it)[0].get<float>(), (*it)[1].get<float>()};
    context.Link(m_uiScrollRect, *this, json, "m_uiScrollRect");
}

// Covers the references to scene objects; the cell queues are not remapped and are declared
// NotCloned.
void InfiniteListControl::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(m_uiScrollRect);
    map.Remap(m_scrollRect);
    map.Remap(m_listControlRect);
    map.Remap(m_trsUnUse);
}

// Clearing the flag makes the start steps run here even when an early RefreshCellCount has already
// run them, so the view's size is measured again.
void InfiniteListControl::Start() {
    m_SetupDone = false;
    Setup();
}

// Fills only the references that are still empty, so values from the template win and repeated
// calls change nothing. The scroll rect is expected on the direct parent of this object.
void InfiniteListControl::FindRects() {
    if (!m_uiScrollRect)
        if (auto* parent = GetGameObject()->Parent()) m_uiScrollRect = parent->GetComponent<Engine::ScrollRect>();
    if (!m_scrollRect && m_uiScrollRect) m_scrollRect = m_uiScrollRect->GetRectTransform();
    if (!m_listControlRect) m_listControlRect = GetRectTransform();
}

void InfiniteListControl::Setup() {
    if (m_SetupDone) return;
    m_SetupDone = true;
    FindRects();
    if (m_uiScrollRect && m_scrollRect) {
        m_aClipSize = m_scrollRect->Size();
        // Setup can run twice, and clearing first keeps the listener from being added twice. It
        // also drops listeners that others have added, so those must be added after Setup.
        m_uiScrollRect->onValueChanged.Clear();
        // The listener holds a Ref instead of a bare this and tests it, so a scroll event arriving
        // after this component is gone does nothing.
        Engine::Ref<InfiniteListControl> self(this);
        m_uiScrollRect->onValueChanged.Add([self](Vector2 p) {
            if (self) self->OnMoveUpdate(p);
        });
    }
    // With anchor and pivot at the top-left corner, the content's local position is that corner.
    // OnMoveUpdate and CellPosition both count from there; another pivot would shift every
    // computed line.
    if (auto* content = m_listControlRect.Get()) {
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivotRaw({0, 1});
        content->SetAnchoredPosition({0, 0});
    }
    PoolHolder();
    GameObject* go = GetGameObject();
    // A layout group left on the content would arrange the cells itself, and a size fitter would
    // resize the content, both against the positions and size computed in this class.
    RemoveComponent<Engine::GridLayoutGroup>(go);
    RemoveComponent<Engine::HorizontalLayoutGroup>(go);
    RemoveComponent<Engine::VerticalLayoutGroup>(go);
    RemoveComponent<Engine::ContentSizeFitter>(go);
    GetTransform()->SetLocalScale({1, 1, 1});
}

// Made on first need and then reused. The holder is a sibling of the content, so parked cells do
// not scroll with it, and its zero scale shrinks them to nothing.
GameObject* InfiniteListControl::PoolHolder() {
    if (!m_trsUnUse) {
        Engine::Transform* parent = GetTransform()->Parent();
        auto* holder = GameObject::Create("UnUseCell", parent);
        holder->GetTransform()->SetLocalScale({0, 0, 0});
        holder->GetTransform()->SetLocalPosition({0, 0, -9999});
        m_trsUnUse = holder->GetTransform();
    }
    return m_trsUnUse->GetGameObject();
}

int InfiniteListControl::LineCount() const { return CeilDiv(m_nCellCount, std::max(m_nCellHorizonCount, 1)); }

Vector3 InfiniteListControl::CellPosition(int line, int place) const {
    const float W = m_fCellWidth, H = m_fCellHeight;
    if (m_bHorizon) return {(line - 1) * W + W / 2, m_offset.y - (place * H + H / 2), 0};
    return {place * W + W / 2 + m_offset.x, -((line - 1) * H + H / 2), 0};
}

void InfiniteListControl::RefreshCellCount(int value, bool /*bResetPosition*/, bool bUpdatePos) {
    // A negative count is treated as an empty list. The cells already placed stay as they are
    // unless bUpdatePos asks for the rebuild.
    m_nCellCount = std::max(value, 0);
    if (m_nCellHorizonCount <= 0) m_nCellHorizonCount = 1;
    Setup();
    FindRects();
    auto* content = m_listControlRect.Get();
    auto* view = m_scrollRect.Get();
    if (content) {
        int lines = LineCount();
        Vector2 viewSize = view ? view->SizeDelta() : Vector2{};
        if (m_bHorizon)
            content->SetSizeDelta({float(int(m_fCellWidth * lines)), viewSize.y});
        else
            content->SetSizeDelta({viewSize.x, float(int(m_fCellHeight * lines))});
    }
    if (auto* scroll = m_uiScrollRect.Get()) {
        scroll->SetHorizontal(m_bHorizon);
        scroll->SetVertical(!m_bHorizon);
    }
    if (bUpdatePos) Refresh(true);
}

// All cells go back to the pool before OnMoveUpdate asks for new ones, so the owner can reuse them
// at once. OnMoveUpdate then finds m_ltUsed empty and lays out the whole window instead of
// extending from the cells already placed.
void InfiniteListControl::Refresh(bool /*bUpdatePosition*/) {
    CellList used = std::move(m_ltUsed);
    m_ltUsed.clear();
    for (auto& cell : used)
        if (auto* go = cell.Get()) ObjectEnqueue(go);
    OnMoveUpdate();
    ApplyDragFlags();
}

// Dragging is allowed only along the list's direction and only when the content is at least as
// long as the view: in a view 500 high, content of 300 stays fixed while 500 can be dragged.
// Compares against m_aClipSize, so Setup must have run.
void InfiniteListControl::ApplyDragFlags() {
    auto* scroll = m_uiScrollRect.Get();
    auto* content = m_listControlRect.Get();
    if (!scroll || !content || !m_scrollRect) return;
    if (!m_canBeDraged) {
        scroll->SetHorizontal(false);
        scroll->SetVertical(false);
        return;
    }
    Vector2 size = content->SizeDelta();
    scroll->SetHorizontal(m_bHorizon && size.x >= m_aClipSize.x);
    scroll->SetVertical(!m_bHorizon && size.y >= m_aClipSize.y);
}

// Gives the window's edges in content coordinates. With the view at the origin and 500 high,
// content at y = 250 gives 0 and -500; scrolled on by 100, to y = 350, it gives -100 and -600.
// m_disappearY widens the vertical window at both ends and plays no part in a horizontal list.
void InfiniteListControl::OnMoveUpdate(Vector2) {
    if (m_nCellCount <= 0) return;
    auto* view = m_scrollRect.Get();
    auto* content = m_listControlRect.Get();
    if (!content) return;
    Vector3 S = view ? view->LocalPosition() : Vector3{};
    Vector3 C = content->LocalPosition();
    if (m_bHorizon) {
        UpdateLeftToRight(-(S.x + m_aClipSize.x / 2) - C.x, m_aClipSize.x / 2 + S.x - C.x);
    } else {
        UpdateTopToBottom(m_disappearY + m_aClipSize.y / 2 + S.y - C.y, -(S.y + m_aClipSize.y / 2) - C.y - m_disappearY);
    }
}

void InfiniteListControl::UpdateTopToBottom(float fTop, float fBottom) {
    const float H = m_fCellHeight;
    if (H <= 0) return;
    size_t front = 0;
    while (front < m_ltUsed.size()) {
        GameObject* go = m_ltUsed[front].Get();
        if (!go) {
            ++front;
            continue;
        }
        if (go->GetTransform()->LocalPosition().y - H / 2 > fTop) {
            ObjectEnqueue(go);
            ++front;
        } else {
            break;
        }
    }
    m_ltUsed.erase(m_ltUsed.begin(), m_ltUsed.begin() + long(front));
    while (!m_ltUsed.empty()) {
        GameObject* go = m_ltUsed.back().Get();
        if (go && !(go->GetTransform()->LocalPosition().y + H / 2 < fBottom)) break;
        if (go) ObjectEnqueue(go);
        m_ltUsed.pop_back();
    }

    const int lines = LineCount();
    auto firstY = [&]() -> std::optional<float> {
        for (auto& c : m_ltUsed)
            if (auto* go = c.Get()) return go->GetTransform()->LocalPosition().y;
        return std::nullopt;
    };
    auto lastY = [&]() -> std::optional<float> {
        for (auto it = m_ltUsed.rbegin(); it != m_ltUsed.rend(); ++it)
            if (auto* go = it->Get()) return go->GetTransform()->LocalPosition().y;
        return std::nullopt;
    };

    std::vector<GameObject*> added;
    int start = std::max(1, int(std::ceil(-fTop / H)));
    auto first = firstY();
    int end = first ? int(std::floor(-*first / H)) : int(std::ceil(-fBottom / H));
    SetupLineToLine(start, end, added);
    // Pushing to the front in reverse keeps m_ltUsed in ascending index order.
    for (auto it = added.rbegin(); it != added.rend(); ++it) m_ltUsed.push_front(*it);

    added.clear();
    auto last = lastY();
    float contentHeight = m_listControlRect ? m_listControlRect->SizeDelta().y : 0;
    start = last ? int(std::ceil(-*last / H)) + 1
                 : int(lines - (std::ceil(std::abs(contentHeight) - std::abs(fTop)) / H - 1));
    end = std::min(lines, int(std::ceil(-fBottom / H)));
    SetupLineToLine(start, end, added);
    for (auto* go : added) m_ltUsed.push_back(go);
}

// The same scheme as UpdateTopToBottom along x, where positions grow with the line number, so the
// comparisons are reversed and no signs are flipped.
void InfiniteListControl::UpdateLeftToRight(float fLeft, float fRight) {
    const float W = m_fCellWidth;
    if (W <= 0) return;
    size_t front = 0;
    while (front < m_ltUsed.size()) {
        GameObject* go = m_ltUsed[front].Get();
        if (!go) {
            ++front;
            continue;
        }
        if (go->GetTransform()->LocalPosition().x + W / 2 < fLeft) {
            ObjectEnqueue(go);
            ++front;
        } else {
            break;
        }
    }
    m_ltUsed.erase(m_ltUsed.begin(), m_ltUsed.begin() + long(front));
    while (!m_ltUsed.empty()) {
        GameObject* go = m_ltUsed.back().Get();
        if (go && !(go->GetTransform()->LocalPosition().x - W / 2 > fRight)) break;
        if (go) ObjectEnqueue(go);
        m_ltUsed.pop_back();
    }

    const int lines = LineCount();
    std::optional<float> firstX, lastX;
    for (auto& c : m_ltUsed)
        if (auto* go = c.Get()) {
            firstX = go->GetTransform()->LocalPosition().x;
            break;
        }
    for (auto it = m_ltUsed.rbegin(); it != m_ltUsed.rend(); ++it)
        if (auto* go = it->Get()) {
            lastX = go->GetTransform()->LocalPosition().x;
            break;
        }

    std::vector<GameObject*> added;
    int start = std::max(1, int(std::ceil(fLeft / W)));
    int end = firstX ? int(std::floor(*firstX / W)) : int(std::ceil(fRight / W));
    SetupLineToLine(start, end, added);
    for (auto it = added.rbegin(); it != added.rend(); ++it) m_ltUsed.push_front(*it);

    added.clear();
    // The last position is read again because the first pass may just have filled an empty list;
    // without this the second pass would lay the same lines once more.
    for (auto it = m_ltUsed.rbegin(); it != m_ltUsed.rend(); ++it)
        if (auto* go = it->Get()) {
            lastX = go->GetTransform()->LocalPosition().x;
            break;
        }
    float contentWidth = m_listControlRect ? m_listControlRect->SizeDelta().x : 0;
    start = lastX ? int(std::ceil(*lastX / W)) + 1
                  : int(lines - (std::ceil(std::abs(contentWidth) - std::abs(fLeft)) / W - 1));
    end = std::min(lines, int(std::ceil(fRight / W)));
    SetupLineToLine(start, end, added);
    for (auto* go : added) m_ltUsed.push_back(go);
}

void InfiniteListControl::SetupLineToLine(int nStart, int nEnd, std::vector<GameObject*>& ltNeedAdd) {
    if (nEnd < nStart || LineCount() < nStart) return;
    const int n = std::max(m_nCellHorizonCount, 1);
    Engine::Transform* content = GetTransform();
    for (int line = nStart; line <= nEnd; ++line) {
        for (int place = 0; place < n; ++place) {
            int index = (line - 1) * n + place;
            if (index >= m_nCellCount) return;
            GameObject* cell = EventSetupObj ? EventSetupObj(index) : nullptr;
            // A null cell leaves its place empty, and the rest of the line is still laid out.
            if (!cell) continue;
            ltNeedAdd.push_back(cell);
            cell->GetTransform()->SetParent(content, false);
            cell->GetTransform()->SetLocalScale({1, 1, 1});
            cell->GetTransform()->SetLocalPosition(CellPosition(line, place));
            // Called last, so the owner sees the cell already parented, scaled and positioned.
            if (EventSetupObjCallback) EventSetupObjCallback(cell);
        }
    }
}

// EventEnqueue runs while the cell still sits in its old place; the kind is asked for after the
// move to the holder. Kind -1, or no type callback, sends the cell to the common queue, which the
// owner reaches through CellQueue(). The caller removes the cell from m_ltUsed.
void InfiniteListControl::ObjectEnqueue(GameObject* cell) {
    if (!cell) return;
    if (EventEnqueue) EventEnqueue(cell);
    cell->GetTransform()->SetParent(PoolHolder()->GetTransform(), false);
    cell->GetTransform()->SetLocalPosition({0, 0, 0});
    int kind = EventSetupObjType ? EventSetupObjType(cell) : -1;
    if (kind != -1)
        m_dirQueneUnUsedCell[kind].push_back(cell);
    else
        m_queneUnUsedCell.push_back(cell);
}

void InfiniteListControl::GotoIndex(int nIndex, bool hasAnimation, float aniTime) {
    if (nIndex < 0 || nIndex >= m_nCellCount) return;
    auto* content = m_listControlRect.Get();
    if (!content) return;
    const int line = nIndex / std::max(m_nCellHorizonCount, 1);
    Vector3 pos = content->LocalPosition();
    Engine::Ref<Engine::RectTransform> ref(content);
    Engine::Ref<InfiniteListControl> self(this);
    if (!m_bHorizon) {
        const float H = m_fCellHeight;
        float half = m_aClipSize.y / 2;
        float target = std::max(std::min(half + float(int(line * H)), std::abs(content->SizeDelta().y) - half), half);
        float y = std::abs(target);
        if (!hasAnimation) {
            content->SetLocalPosition({pos.x, y, 0});
        } else {
            // A distant target is approached by jumping to one cell short of it, so the animation
            // covers at most one line: going from 250 to 950 jumps to 850 and glides the last 100.
            // The lines in between are never filled.
            if (std::abs(pos.y - y) > H) content->SetLocalPosition({pos.x, pos.y > y ? y + H : y - H, pos.z});
            Engine::Tweens::To<float>([ref] { return ref->LocalPosition().y; },
                                      [ref, self](const float& v) {
                                          Vector3 p = ref->LocalPosition();
                                          ref->SetLocalPosition({p.x, v, p.z});
                                          if (self) self->OnMoveUpdate();
                                      },
                                      y, aniTime)
                .SetLink([ref] { return bool(ref); }, content);
        }
    } else {
        const float W = m_fCellWidth;
        float half = -m_aClipSize.x / 2;
        float v = float(int(half - line * W));
        float target = std::min(std::max(v, -(half + std::abs(content->SizeDelta().x))), half);
        float x = -std::abs(target);
        if (!hasAnimation) {
            content->SetLocalPosition({x, pos.y, 0});
        } else {
            if (std::abs(pos.x - x) > W) content->SetLocalPosition({pos.x > x ? x + W : x - W, pos.y, pos.z});
            Engine::Tweens::To<float>([ref] { return ref->LocalPosition().x; },
                                      [ref, self](const float& value) {
                                          Vector3 p = ref->LocalPosition();
                                          ref->SetLocalPosition({value, p.y, p.z});
                                          if (self) self->OnMoveUpdate();
                                      },
                                      x, aniTime)
                .SetLink([ref] { return bool(ref); }, content);
        }
    }
    // Fills the window at the new position in this same call, also after the jump that precedes an
    // animation.
    OnMoveUpdate();
}

void InfiniteListControl::Release() {
    // With the count at 0, later scroll events return early from OnMoveUpdate until
    // RefreshCellCount sets a new one.
    m_nCellCount = 0;
    for (auto& c : m_ltUsed) Engine::Object::Destroy(c.Get());
    m_ltUsed.clear();
    for (auto& c : m_queneUnUsedCell) Engine::Object::Destroy(c.Get());
    m_queneUnUsedCell.clear();
    m_dirQueneUnUsedCell.clear();
}

// Parked cells hang under the holder beside this object, not below it, so they would not go away
// together with it.
void InfiniteListControl::OnDestroy() { Release(); }
