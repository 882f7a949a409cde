/*
 * Limits how many loads run at once: requests wait in a queue, and ProcessQueue starts them in
 * order while slots are free. Each finished load gives its slot back through done, which calls
 * ProcessQueue again. With a limit of 2 and three slow requests, two start and the third waits for
 * the first answer.
 */
#include "framework/image/ImageQueuedLoader.h"

#include "engine/image/Md5.h"
#include "engine/runtime/Log.h"
#include "engine/scene/GameObject.h"

struct ImageQueuedLoader::State {
    std::shared_ptr<ImageLoader> loader;
    Engine::Ref<Engine::Component> host;
    int maxConcurrentLoads;
    std::deque<LoadRequest> pendingRequests;
    int currentLoadCount = 0;
    bool processing = false;
    bool alive = true;
};

ImageQueuedLoader::ImageQueuedLoader(std::shared_ptr<ImageLoader> loader, Engine::Component* host,
                                     int maxConcurrentLoads)
    : m_State(std::make_shared<State>(State{std::move(loader), Engine::Ref<Engine::Component>(host), maxConcurrentLoads})) {}

// Requests still waiting are dropped without calling their completions, and loads in flight end
// silently because done finds no living State.
ImageQueuedLoader::~ImageQueuedLoader() {
    m_State->alive = false;
    m_State->pendingRequests.clear();
}

std::string ImageQueuedLoader::KeyOf(const std::string& url) { return Engine::Md5::Hex(url); }

void ImageQueuedLoader::LoadImage(std::string url, std::function<void(Engine::TexturePtr)> completion) {
    m_State->pendingRequests.push_back({std::move(url), std::move(completion)});
    ProcessQueue(m_State);
}

void ImageQueuedLoader::ProcessQueue(const std::shared_ptr<State>& s) {
    // A cache hit completes inside the start below; the loop that is already running takes the
    // next request then.
    if (s->processing) return;
    s->processing = true;
    while (s->alive && s->currentLoadCount < s->maxConcurrentLoads && !s->pendingRequests.empty()) {
        LoadRequest request = std::move(s->pendingRequests.front());
        s->pendingRequests.pop_front();
        ++s->currentLoadCount;
        // A weak pointer, so a load in flight does not keep the State and its loader alive.
        std::weak_ptr<State> weak = s;
        auto done = [weak, onComplete = request.OnComplete](Engine::TexturePtr texture) {
            auto st = weak.lock();
            if (!st || !st->alive) return;
            // The slot is freed before the completion runs, so a LoadImage called from it can
            // already use that slot.
            --st->currentLoadCount;
            if (onComplete) onComplete(texture);
            ProcessQueue(st);
        };
        Engine::Component* host = s->host.Get();
        // ImageLoader calls no completion for an empty URL, so such a request would keep its slot
        // taken if it were started.
        if (!host || !host->IsActiveAndEnabled() || request.Url.empty()) {
            // No host to run on (or nothing to load): the request fails rather than holding its slot.
            done(nullptr);
            continue;
        }
        host->StartRoutine(s->loader->LoadImage(request.Url, KeyOf(request.Url), done));
    }
    s->processing = false;
}

size_t ImageQueuedLoader::PendingCount() const { return m_State->pendingRequests.size(); }
int ImageQueuedLoader::CurrentLoadCount() const { return m_State->currentLoadCount; }
