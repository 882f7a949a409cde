#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/AssetHandle.h"
#include "engine/runtime/Task.h"
#include "engine/scene/Object.h"

namespace Engine {

class TextAsset;
class AudioClip;
class AudioMixer;
class Sprite;
class SpriteAtlas;
class ViewTemplate;
class AnimatorController;
class GameObject;
class Transform;

template <class T>
struct AssetTypeOf;
template <> struct AssetTypeOf<TextAsset> { static constexpr AssetType value = AssetType::Text; };
template <> struct AssetTypeOf<AudioClip> { static constexpr AssetType value = AssetType::AudioClip; };
template <> struct AssetTypeOf<AudioMixer> { static constexpr AssetType value = AssetType::AudioMixer; };
template <> struct AssetTypeOf<Sprite> { static constexpr AssetType value = AssetType::Sprite; };
template <> struct AssetTypeOf<SpriteAtlas> { static constexpr AssetType value = AssetType::SpriteAtlas; };
template <> struct AssetTypeOf<ViewTemplate> { static constexpr AssetType value = AssetType::ViewTemplate; };
template <> struct AssetTypeOf<AnimatorController> { static constexpr AssetType value = AssetType::AnimatorController; };

// The addressable asset system: a catalogue of the files under the asset root, loads by address
// and by label, and a cache of what is loaded. Main thread only. Every load completes on the main
// thread in a later frame (LatencyFrames after it was asked for, in the frame loop's posted step),
// never inside the call; a missing address gives a failed handle and a logged error, never a throw.
class Assets {
public:
    // The folder that holds catalog.json and the assets; the build's assets/ unless set. Takes
    // effect at the next Initialize (which then reads the new root).
    static void SetRoot(std::string root);
    static const std::string& Root();

    // Reads the catalogue. The task yields false (and logs why) when the root or catalog.json is
    // unusable; loads then fail on their own. A second call returns the first call's task unless
    // the root changed since.
    // Starts reading the catalogue of the current root on another thread, so that the first
    // Initialize (its operation) finds it read.
    static void ScanAhead();
    static Task<bool> Initialize();
    static bool IsInitialized();
    static const AssetCatalog* Catalog();

    // Frames between a request and its completion (1 by default; tests raise it to reproduce
    // races, 0 completes inside the call).
    static void SetLatencyFrames(int frames);
    static int LatencyFrames();

    template <class T>
    static AssetHandle<T> LoadAsync(std::string address);
    // Every asset of type T carrying the label, one a frame; progress(loaded / total) after each.
    template <class T>
    static LabelHandle<T> LoadLabelAsync(std::string label, std::function<void(float)> progress = {});
    // The locations carrying the label; fails (ok false) for a label nothing carries.
    static Task<LocationsResult> LoadLocationsAsync(std::string label, AssetType type = AssetType::Any);
    static LocationsResult Locations(std::string_view label, AssetType type = AssetType::Any);
    // True when the catalogue has the address (of any type). Addresses compare as exact text.
    static bool Exists(std::string_view address);

    // Loads in this call, for what a loading asset needs (an animator's controller, an image's
    // sprite while a template is built). The asset stays loaded for the run. Null with `error` set
    // when it cannot be loaded.
    template <class T>
    static std::shared_ptr<T> LoadNow(std::string_view address, std::string* error = nullptr) {
        return std::static_pointer_cast<T>(LoadNowUntyped(address, AssetTypeOf<T>::value, error));
    }
    // A sprite by reference: "X/Y[name]" is the sprite `name` of the atlas "X/Y", "X/Y.png" a
    // whole picture. Loads in this call like LoadNow.
    static std::shared_ptr<Sprite> LoadSpriteNow(std::string_view reference, std::string* error = nullptr);

    // Instantiates the view template at the address under parent (its local placement kept) in a
    // later frame. The task yields the new view, or an empty ref when the template cannot be
    // loaded or the parent was destroyed meanwhile (logged). The view is tracked until released.
    static Task<Ref<GameObject>> InstantiateAsync(std::string address, Transform* parent = nullptr);
    // The same, finished in this call (for a view needed in the same frame); null when the
    // template cannot be loaded (logged).
    static GameObject* InstantiateNow(std::string_view address, Transform* parent = nullptr);
    // Destroys a view; true when it was one InstantiateAsync made (its template is given back).
    static bool ReleaseInstance(GameObject* instance);
    static bool IsTrackedInstance(const GameObject* instance);

    // Gives a load back: an asset stays cached while any handle to it is unreleased.
    template <class T>
    static void Release(const AssetHandle<T>& handle) {
        ReleaseLoad(handle.State());
    }
    template <class T>
    static void Release(const LabelHandle<T>& handle) {
        ReleaseLabel(handle.State());
    }
    static bool IsLoaded(std::string_view address);
    // The asset at the address when it is loaded already and of type T, else null; takes no
    // reference and allocates nothing (for what plays often, such as sound effects).
    template <class T>
    static std::shared_ptr<T> Cached(std::string_view address) {
        return std::static_pointer_cast<T>(CachedUntyped(address, AssetTypeOf<T>::value));
    }
    static size_t LoadedCount();
    static size_t PendingCount();

    // Completes due operations; the frame loop calls it (registered on first use).
    static void Pump();

    // ---- type-erased core of the templates above
    using LoadFinish = std::function<void(detail::LoadState&)>;
    using LabelFinish = std::function<void(detail::LabelState&)>;
    static std::shared_ptr<detail::LoadState> StartLoad(std::string address, AssetType type, LoadFinish finish);
    static std::shared_ptr<detail::LabelState> StartLabel(std::string label, AssetType type,
                                                          std::function<void(float)> progress, LabelFinish finish);
    // Runs `work` as an operation: in LatencyFrames frames (or at once with latency 0).
    static uint64_t Schedule(std::function<void()> work, int extraFrames = 0);

private:
    static std::shared_ptr<void> CachedUntyped(std::string_view address, AssetType type);
    static std::shared_ptr<void> LoadNowUntyped(std::string_view address, AssetType type, std::string* error);
    static void ReleaseLoad(const std::shared_ptr<detail::LoadState>& state);
    static void ReleaseLabel(const std::shared_ptr<detail::LabelState>& state);
};

template <class T>
AssetHandle<T> Assets::LoadAsync(std::string address) {
    CompletionSource<std::shared_ptr<T>> source;
    auto state = StartLoad(std::move(address), AssetTypeOf<T>::value, [source](detail::LoadState& s) mutable {
        source.SetResult(s.status == AsyncStatus::Succeeded ? std::static_pointer_cast<T>(s.asset) : nullptr);
    });
    return AssetHandle<T>(state, source.GetTask());
}

template <class T>
LabelHandle<T> Assets::LoadLabelAsync(std::string label, std::function<void(float)> progress) {
    CompletionSource<std::vector<std::shared_ptr<T>>> source;
    auto state = StartLabel(std::move(label), AssetTypeOf<T>::value, std::move(progress),
                            [source](detail::LabelState& s) mutable {
                                std::vector<std::shared_ptr<T>> out;
                                for (auto& a : s.assets)
                                    if (a) out.push_back(std::static_pointer_cast<T>(a));
                                source.SetResult(std::move(out));
                            });
    return LabelHandle<T>(state, source.GetTask());
}

}  // namespace Engine
