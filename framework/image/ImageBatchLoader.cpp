#include "framework/image/ImageBatchLoader.h"

#include <set>

void ImageBatchLoader::LoadImages(const std::vector<std::string>& urls, std::function<void(const Result&)> completion) {
    struct Batch {
        std::set<std::string> pending;
        Result result;
        std::function<void(const Result&)> completion;
    };
    auto batch = std::make_shared<Batch>();
    batch->completion = std::move(completion);
    // Every URL is pending before the first load starts: a cache hit completes inside LoadImage,
    // and must not find the set empty too early.
    batch->pending.insert(urls.begin(), urls.end());
    if (batch->pending.empty()) {
        if (batch->completion) batch->completion(batch->result);
        return;
    }
    std::set<std::string> started;
    for (const auto& url : urls) {
        if (!started.insert(url).second) continue;
        m_Loader->LoadImage(url, [batch, url](Engine::TexturePtr texture) {
            if (!batch->pending.erase(url)) return;
            if (texture) batch->result[url] = texture;
            if (batch->pending.empty() && batch->completion) batch->completion(batch->result);
        });
    }
}
