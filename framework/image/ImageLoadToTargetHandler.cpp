/*
 * Loads a picture by URL and key and shows it in the target that targetType selects. LoadImage
 * checks the target, starts the loader's routine on this component, and Show hands the picture
 * over when it arrives. The caches come from ImageCacheManager, so components share pictures under
 * the same key. Init must run before the loaders are used, which is why LoadImage and ClearCache
 * both call it first.
 */
#include "framework/image/ImageLoadToTargetHandler.h"

#include <filesystem>
#include <stdexcept>

#include "engine/scene/JsonFields.h"
#include "engine/scene/LoadContext.h"
#include "engine/ui/Image.h"
#include "framework/image/ImageCacheManager.h"

void ImageLoadToTargetHandler::Init() {
    if (_inited) return;
    _inited = true;
    auto& caches = ImageCacheManager::Instance();
    std::error_code ec;
    std::filesystem::create_directories(caches.GetStorageCache()->CachePath(), ec);
    imageLoader = std::make_shared<ImageLoader>(caches.GetMemoryCache(), caches.GetStorageCache());
    imageQueuedLoader = std::make_shared<ImageQueuedLoader>(imageLoader, this, 10);
    imageBatchLoader = std::make_shared<ImageBatchLoader>(imageQueuedLoader);
}

void ImageLoadToTargetHandler::LoadImage(std::string newUrl, std::string key, std::function<void(bool)> completion) {
    Init();
    url = newUrl;
    succ = false;
    switch (targetType) {
        case ImageTargetType::UI_Image:
            if (!uiImageTarget) throw std::logic_error("UI Image target is not assigned.");
            break;
        case ImageTargetType::UI_RawImage:
            if (!uiRawImageTarget) throw std::logic_error("UI RawImage target is not assigned.");
            break;
        case ImageTargetType::Renderer:
            if (!rendererTarget) throw std::logic_error("Renderer target is not assigned.");
            break;
        // Reached when targetType holds a number outside the three named values, for example 7
        // read by Load.
        default:
            if (completion) completion(false);
            return;
    }
    Engine::Ref<ImageLoadToTargetHandler> self(this);
    // A network answer can come after this component is gone, so the callback goes through a Ref
    // instead of this. A null picture leaves succ false and the target as it was.
    StartRoutine(imageLoader->LoadImage(newUrl, key, [self, key](Engine::TexturePtr texture) {
        if (!self || !texture) return;
        self->succ = true;
        self->Show(key, texture);
    }));
    // On a cache hit the callback above has already run and set succ, so this tells true; while a
    // request is still under way it tells false.
    if (completion) completion(succ);
}

void ImageLoadToTargetHandler::Show(const std::string& key, const Engine::TexturePtr& texture) {
    switch (targetType) {
        case ImageTargetType::UI_Image: {
            auto* image = uiImageTarget.Get();
            if (!image) return;
            auto& storage = *imageLoader->GetStorageCache();
            auto path = storage.GetFilePath(key);
            std::error_code ec;
            if (path.empty()) return;
            // The sprite is drawn from the file, but a picture found in memory may have lost its
            // file; it is then written again before the sprite is made.
            if (!std::filesystem::exists(path, ec)) storage.Set(key, *texture);
            image->SetSprite(Engine::Sprite::FromTexture(
                key, path.string(), Engine::Rect(0, 0, float(texture->Width()), float(texture->Height()))));
            break;
        }
        case ImageTargetType::UI_RawImage:
            if (onTexture && uiRawImageTarget) onTexture(uiRawImageTarget.Get(), texture);
            break;
        case ImageTargetType::Renderer:
            if (onTexture && rendererTarget) onTexture(rendererTarget.Get(), texture);
            break;
    }
}

// These are the process-wide caches, so other components lose their cached pictures too.
void ImageLoadToTargetHandler::ClearCache() {
    Init();
    imageLoader->GetMemoryCache()->Clear();
    imageLoader->GetStorageCache()->Clear();
}

void ImageLoadToTargetHandler::Load(const Engine::Json& json, Engine::LoadContext& context) {
    Component::Load(json, context);
    int type = int(targetType);
    // The number is cast without a range test; LoadImage answers false for an unknown one.
    if (Engine::JsonFields::Read(json, "targetType", type)) targetType = ImageTargetType(type);
    context.Link(uiImageTarget, *this, json, "uiImageTarget");
    context.Link(uiRawImageTarget, *this, json, "uiRawImageTarget");
    context.Link(rendererTarget, *this, json, "rendererTarget");
}

// A new reference field needs a line here as well as in Load and in the copy constructor.
void ImageLoadToTargetHandler::RemapReferences(const Engine::CloneMap& map) {
    map.Remap(uiImageTarget);
    map.Remap(uiRawImageTarget);
    map.Remap(rendererTarget);
}
