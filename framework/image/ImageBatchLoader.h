#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/image/ImageQueuedLoader.h"

// Loads a set of pictures and answers once with those that arrived.
class ImageBatchLoader {
public:
    struct LoadRequest {
        std::string Url;
        std::function<void(Engine::TexturePtr)> OnComplete;
    };
    using Result = std::map<std::string, Engine::TexturePtr>;

    explicit ImageBatchLoader(std::shared_ptr<ImageQueuedLoader> loader) : m_Loader(std::move(loader)) {}

    // One load per distinct URL; the completion runs once, when every load has ended, with the URLs
    // that brought a picture (at once, with nothing, for an empty list).
    void LoadImages(const std::vector<std::string>& urls, std::function<void(const Result&)> completion);

private:
    std::shared_ptr<ImageQueuedLoader> m_Loader;
};
