#pragma once

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/ScrollRect.h"

namespace Game {

// Watches the shop's scroll: while the video row is shown, tells the observer whether the row
// stands above the anchor. The shop's view carries it; nothing starts it or sets an observer.
// Fields set in the template (Init finds the first four when unset): ContentTrans, videoAnchor,
// scrollRect, videoItem, sealsContent.
class CoinPanel final : public Engine::ComponentBase<CoinPanel> {
public:
    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

    // Content "Viewport/Content" (else "Scroll View/Viewport/Content"), "VideoAnchor", the
    // "Scroll View" scroll rect and the content's "Shop_Video_Item"; then listens to the scroll.
    void Init();
    void OnScroll(Engine::Vector2 position);

    Engine::Ref<Engine::Transform> ContentTrans;
    Engine::Ref<Engine::Transform> videoAnchor;
    Engine::Ref<Engine::ScrollRect> scrollRect;
    Engine::Ref<Engine::GameObject> videoItem;
    Engine::Ref<Engine::Transform> sealsContent;
    std::function<void(bool)> videoItemObserver;

protected:
    void OnDestroy() override;
};

}  // namespace Game
