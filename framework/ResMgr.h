#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/runtime/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"

namespace Framework {

// The game's thin layer over the asset system: initialisation, loads by address, views by address
// (with the two preloaded board-cell templates cloned instead of instantiated) and an existence
// test. Loaded assets stay loaded for the run.
class ResMgr {
public:
    using ViewRef = Engine::Ref<Engine::GameObject>;
    // An asset-system instantiation: awaited, it yields the view or an empty ref.
    using InstanceHandle = Engine::Task<ViewRef>;

    // Starts the asset system; callback runs when that ends, whatever the outcome.
    static void Init(std::function<void()> callback);

    // Starts a load and returns its handle at once; the handle is never released.
    template <class T>
    static Engine::AssetHandle<T> LoadAsync(std::string address) {
        return Engine::Assets::LoadAsync<T>(std::move(address));
    }

    // A clone of the preloaded template (ready at once), else an asset-system instance under parent
    // (local placement); null when the template cannot be instantiated.
    static Engine::Task<ViewRef> InstantiateAsync(std::string address, Engine::Transform* parent);
    // Always through the asset system, preloaded or not.
    static InstanceHandle InstantiateViewAsync(std::string address, Engine::Transform* parent);
    // A clone of the preloaded template, else an instance finished before this returns.
    static Engine::GameObject* InstantiateWaitForCompletion(std::string address, Engine::Transform* parent);
    // A clone of the preloaded template, or null when the address was not preloaded.
    static Engine::GameObject* InstantiateByPreLoad(std::string_view address, Engine::Transform* parent);

    static bool AssetExists(std::string_view key);

    // Loads the phone and tablet board-cell templates into preloadDic. Once, at start-up.
    static Engine::Task<void> PreLoad();
    static constexpr const char* PreloadAddresses[] = {"ThemedPuzzle/ThemedPuzzleCell",
                                                       "ThemedPuzzlePad/ThemedPuzzlePadCell"};
    static bool IsPreloaded(std::string_view address);
    // Why each preloaded template that exists could not be loaded (a broken shipped file).
    static inline std::vector<std::string> preloadErrors;
    // The preloaded template, or null when the address was not preloaded.
    static std::shared_ptr<Engine::ViewTemplate> PreloadedTemplate(std::string_view address);

    // Loaded assets are never given back during a run.
    template <class T>
    static void Release(const Engine::AssetHandle<T>&) {}
    // Hands the view back to the asset system, which destroys it.
    static void Release(Engine::GameObject* view);

    // Switches to a scene file. The asset system holds view templates, not scene files, so this
    // fails (logged) for every address; nothing calls it.
    static Engine::Task<bool> LoadScene(std::string address);
    // Not implemented: throws std::logic_error.
    static Engine::GameObject* Instantiate(std::string_view address, Engine::RectTransform* parent);

private:
    static inline std::map<std::string, std::shared_ptr<Engine::ViewTemplate>, std::less<>> preloadDic;
};

}  // namespace Framework
