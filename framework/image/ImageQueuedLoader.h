#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "framework/image/ImageLoader.h"

// Runs picture loads on a host component, at most maxConcurrentLoads at a time, in request order.
class ImageQueuedLoader {
public:
    struct LoadRequest {
        std::string Url;
        std::function<void(Engine::TexturePtr)> OnComplete;
    };

    ImageQueuedLoader(std::shared_ptr<ImageLoader> loader, Engine::Component* host, int maxConcurrentLoads);
    // Loads still in flight complete nothing once the queued loader is gone.
    ~ImageQueuedLoader();
    ImageQueuedLoader(const ImageQueuedLoader&) = delete;
    ImageQueuedLoader& operator=(const ImageQueuedLoader&) = delete;

    void LoadImage(std::string url, std::function<void(Engine::TexturePtr)> completion);

    // The cache key of a URL: its MD5, so a key is always a plain file name and two URLs never
    // share one.
    static std::string KeyOf(const std::string& url);

    size_t PendingCount() const;
    int CurrentLoadCount() const;

private:
    struct State;
    static void ProcessQueue(const std::shared_ptr<State>& state);
    std::shared_ptr<State> m_State;
};
