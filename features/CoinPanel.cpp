/*
 * Listens to a scroll rect and reports to videoItemObserver on which side of an anchor the video
 * row stands. The references come from Load or, where unset, from Init, which also subscribes
 * OnScroll; OnDestroy takes the subscription back.
 */
#include "features/CoinPanel.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/LoadContext.h"

namespace Game {

void CoinPanel::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    context.Link(ContentTrans, *this, json, "ContentTrans");
    context.Link(videoAnchor, *this, json, "videoAnchor");
    context.Link(scrollRect, *this, json, "scrollRect");
    context.Link(videoItem, *this, json, "videoItem");
    context.Link(sealsContent, *this, json, "sealsContent");
}

// Covers the same five references as Load; one added there belongs here too.
void CoinPanel::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(ContentTrans);
    map.Remap(videoAnchor);
    map.Remap(scrollRect);
    map.Remap(videoItem);
    map.Remap(sealsContent);
}

void CoinPanel::Init() {
    auto* t = GetTransform();
    if (!ContentTrans) {
        ContentTrans = t->Find("Viewport/Content");
        if (!ContentTrans) ContentTrans = t->Find("Scroll View/Viewport/Content");
    }
    if (!videoAnchor) videoAnchor = t->Find("VideoAnchor");
    if (!scrollRect)
        if (auto* view = t->Find("Scroll View")) scrollRect = view->GetComponent<Engine::ScrollRect>();
    if (!videoItem && ContentTrans)
        if (auto* item = ContentTrans->Find("Shop_Video_Item")) videoItem = item->GetGameObject();
    if (auto* scroll = scrollRect.Get()) {
        // Removing first keeps a repeated Init from subscribing twice and reporting each scroll
        // twice.
        scroll->onValueChanged.RemoveObject(this);
        scroll->onValueChanged.Add(Engine::Delegate<void(Engine::Vector2)>::Bind<&CoinPanel::OnScroll>(this));
    }
}

void CoinPanel::OnScroll(Engine::Vector2) {
    auto* item = videoItem.Get();
    auto* anchor = videoAnchor.Get();
    if (!item || !anchor || !item->ActiveInHierarchy() || !videoItemObserver) return;
    // Compares world heights strictly: a row at 120 over an anchor at 100 reports true, equal
    // heights report false. It reports on every scroll event, not just on a change.
    videoItemObserver(item->GetTransform()->Position().y > anchor->Position().y);
}

void CoinPanel::OnDestroy() {
    // The scroll rect may outlive this panel and would otherwise call into a destroyed object.
    if (auto* scroll = scrollRect.Get()) scroll->onValueChanged.RemoveObject(this);
}

}  // namespace Game
