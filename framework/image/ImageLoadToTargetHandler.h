#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/image/Texture2D.h"
#include "engine/scene/Component.h"
#include "framework/image/ImageBatchLoader.h"
#include "framework/image/ImageLoader.h"
#include "framework/image/ImageQueuedLoader.h"

namespace Engine {
class Image;
}

// Puts a loaded picture into its target: an image (as a sprite over the whole picture), a raw
// image or a renderer. The engine draws pictures from files, so an image shows the picture's file
// in the storage cache; the raw image and renderer targets are components that receive the
// texture through `onTexture` (the engine has no raw image or mesh renderer of its own).
class ImageLoadToTargetHandler final : public Engine::ComponentBase<ImageLoadToTargetHandler> {
public:
    enum class ImageTargetType { UI_Image = 0, UI_RawImage = 1, Renderer = 2 };

    ImageLoadToTargetHandler() = default;
    // A copy takes the settings; its loaders and listener start fresh.
    ImageLoadToTargetHandler(const ImageLoadToTargetHandler& o)
        : ComponentBase(o), targetType(o.targetType), uiImageTarget(o.uiImageTarget),
          uiRawImageTarget(o.uiRawImageTarget), rendererTarget(o.rendererTarget) {}

    ImageTargetType targetType = ImageTargetType::UI_Image;
    Engine::Ref<Engine::Image> uiImageTarget;
    Engine::Ref<Engine::Component> uiRawImageTarget;
    Engine::Ref<Engine::Component> rendererTarget;
    // Receives the picture for a raw image or renderer target.
    std::function<void(Engine::Component* target, Engine::TexturePtr)> onTexture;

    // Once per component: the loaders over the shared caches, at most 10 loads at a time.
    void Init();
    // Loads the picture into the target. The completion is told at once whether the picture came
    // from a cache within the first step; a picture from the network is shown later (the completion
    // has been told false by then). Throws std::logic_error when the target is not assigned.
    void LoadImage(std::string url, std::string key, std::function<void(bool)> completion);
    void ClearCache();

    bool Succeeded() const { return succ; }
    const std::string& Url() const { return url; }

    void Load(const Engine::Json& json, Engine::LoadContext& context) override;
    void RemapReferences(const Engine::CloneMap& map) override;

private:
    void Show(const std::string& key, const Engine::TexturePtr& texture);

    std::shared_ptr<ImageLoader> imageLoader;
    std::shared_ptr<ImageQueuedLoader> imageQueuedLoader;
    std::shared_ptr<ImageBatchLoader> imageBatchLoader;
    bool succ = false;
    std::string url;
    bool _inited = false;
};
