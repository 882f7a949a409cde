#pragma once

#include <deque>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector.h"

namespace Engine {
class GameObject;
class ScrollRect;
}  // namespace Engine

// A long list or grid of equal cells in a scroll view that keeps only the cells in view: cells that
// scroll out go back to a pool, and the owner fills the cells of lines that scroll in (usually
// from the pool). Sits on the scroll view's content object.
//
// Lines are numbered from 1; line L holds the cells (L-1)*n .. (L-1)*n+n-1. Content coordinates
// start at the content's top-left corner, x to the right and y up, so cells lie at negative y.
class InfiniteListControl final : public Engine::ComponentBase<InfiniteListControl> {
public:
    using DelegateSetupObj = std::function<Engine::GameObject*(int nIndex)>;
    using DelegateEnqueue = std::function<void(Engine::GameObject*)>;
    using DelegateSetupObjType = std::function<int(Engine::GameObject*)>;
    using DelegateSetupObjCallback = std::function<void(Engine::GameObject*)>;
    using CellList = std::deque<Engine::Ref<Engine::GameObject>>;

    // ---- set on the view template
    bool m_bHorizon = false;
    Engine::Ref<Engine::ScrollRect> m_uiScrollRect;
    int m_nCellHorizonCount = 1;
    float m_fCellHeight = 100;
    float m_fCellWidth = 100;
    Engine::Vector2 m_offset{};
    bool m_canBeDraged = true;
    float m_disappearY = 0;

    // ---- the owner's callbacks; set EventSetupObj before the first RefreshCellCount
    DelegateSetupObj EventSetupObj;
    DelegateEnqueue EventEnqueue;
    DelegateSetupObjType EventSetupObjType;
    DelegateSetupObjCallback EventSetupObjCallback;

    // Sets the cell count and sizes the content; with bUpdatePos also rebuilds the visible cells.
    // bResetPosition has no effect.
    void RefreshCellCount(int value, bool bResetPosition, bool bUpdatePos);
    // Scrolls so that the line of the index is at the start of the view (clamped to the content),
    // at once or in aniTime seconds. An index outside the list does nothing.
    void GotoIndex(int nIndex, bool hasAnimation, float aniTime);
    // Puts every cell back and rebuilds the visible ones; the argument has no effect.
    void Refresh(bool bUpdatePosition = true);
    // The scroll view's position listener; the position is not used.
    void OnMoveUpdate(Engine::Vector2 position = {});
    void UpdateTopToBottom(float fTop, float fBottom);
    void UpdateLeftToRight(float fLeft, float fRight);
    void SetupLineToLine(int nStart, int nEnd, std::vector<Engine::GameObject*>& ltNeedAdd);
    void ObjectEnqueue(Engine::GameObject* cell);
    // Destroys every cell in use and of the common pool; the pools by kind are dropped.
    void Release();

    // The centre of the cell of a line (from 1) and place (from 0) in content coordinates.
    Engine::Vector3 CellPosition(int line, int place) const;
    int LineCount() const;
    int CellCount() const { return m_nCellCount; }

    CellList& CellQueue() { return m_queneUnUsedCell; }
    const CellList& LtUsed() const { return m_ltUsed; }
    Engine::Vector2 ClipSize() const { return m_aClipSize; }

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The start steps; the first RefreshCellCount runs them when it comes before Start.
    void Setup();
    void FindRects();
    Engine::GameObject* PoolHolder();
    void ApplyDragFlags();

    Engine::Vector2 m_aClipSize{};
    Engine::Ref<Engine::RectTransform> m_scrollRect;
    Engine::Ref<Engine::RectTransform> m_listControlRect;
    int m_nCellCount = 0;
    Engine::Ref<Engine::Transform> m_trsUnUse;
    Engine::NotCloned<std::map<int, CellList>> m_dirQueneUnUsedCell;
    Engine::NotCloned<CellList> m_queneUnUsedCell;
    Engine::NotCloned<CellList> m_ltUsed;
    bool m_SetupDone = false;
};
