/*
 * Serves assets by address through a queue of operations that run in later frames, and counts the
 * references to what it has loaded. Schedule queues work, Pump runs what is due, and CompleteNow
 * pulls chosen operations forward. Loads, labels and instances go through Resolve, which answers
 * from the cache or reads the file; each success adds a reference that Unref takes back.
 * Initialize has to finish before an address can be resolved. The shared AssetState has no lock,
 * so calls belong on one thread; only the walk started by ScanAhead runs elsewhere.
 */
#include "engine/assets/Assets.h"

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <future>
#include <map>
#include <optional>

#include "engine/assets/AssetLoaders.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/ViewTemplate.h"
#include "engine/json/Json.h"
#include "engine/json/JsonInput.h"
#include "engine/scene/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/runtime/FrameLoop.h"
#include "engine/runtime/Log.h"
#include "engine/runtime/Time.h"

#ifndef CLUEWAY_ASSET_ROOT
#define CLUEWAY_ASSET_ROOT "assets"
#endif

namespace Engine {
namespace {

struct Op {
    uint64_t id;
    int64_t dueFrame;
    std::function<void()> work;
};

// refs counts loads and instances, not copies of the pointer. At 0 the entry goes, while the asset
// lives on for whoever still holds it.
struct CacheEntry {
    std::shared_ptr<void> asset;
    AssetType type;
    int refs = 0;
};

// $CLUEWAY_ASSET_ROOT when set, else the folder the build was made from.
std::string DefaultRoot() {
    // An empty variable counts as unset. It is read once, when State() is first used.
    if (const char* env = std::getenv("CLUEWAY_ASSET_ROOT"); env && *env) return env;
    return CLUEWAY_ASSET_ROOT;
}

struct AssetState {
    std::string root = DefaultRoot();
    std::optional<AssetCatalog> catalog;
    std::optional<Task<bool>> init;
    int latency = 1;
    std::vector<Op> ops;
    uint64_t nextOp = 1;
    std::map<std::string, CacheEntry, std::less<>> cache;
    std::map<uint64_t, std::string> instances;  // instance id -> template address
    bool registered = false;
    // A catalogue read ahead on another thread, with the root it was read from.
    std::optional<std::future<std::pair<std::optional<AssetCatalog>, std::string>>> ahead;
    std::string aheadRoot;
};

AssetState& State() {
    static AssetState s;
    return s;
}

void EnsureRegistered() {
    auto& s = State();
    if (s.registered) return;
    s.registered = true;
    FrameLoop::AddHandler(FrameStage::Posted, [] { Assets::Pump(); }, -100);
}

// Takes operations that have already left the queue, so their work may schedule more without
// disturbing this loop. An exception is logged and the rest still run.
void RunOps(std::vector<Op> due) {
    for (auto& op : due) {
        try {
            op.work();
        } catch (const std::exception& e) {
            Log::Exception(e);
        }
    }
}

// Resolves one address to its asset: from the cache, or by reading its file. Counts a reference.
std::shared_ptr<void> Resolve(const std::string& address, AssetType type, std::string& error) {
    auto& s = State();
    if (!s.catalog) {
        error = "the asset system is not initialised; await Assets::Initialize before loading \"" + address + "\"";
        return nullptr;
    }
    const AssetLocation* loc = s.catalog->Find(address);
    if (!loc) {
        error = "no asset has the address \"" + address + "\"";
        return nullptr;
    }
    if (type != AssetType::Any && loc->type != type) {
        error = "\"" + address + "\" is of type " + std::string(AssetTypeName(loc->type)) + ", not " + std::string(AssetTypeName(type));
        return nullptr;
    }
    if (auto it = s.cache.find(address); it != s.cache.end()) {
        ++it->second.refs;
        return it->second.asset;
    }
    std::string why;
    auto asset = detail::LoadAssetFile(*s.catalog, *loc, why);
    if (!asset) {
        error = "cannot load \"" + address + "\" (" + loc->file + "): " + why;
        return nullptr;
    }
    // The key is the address, so two addresses of one file are cached apart. A failed load is not
    // remembered: the next request reads the file again.
    s.cache[address] = CacheEntry{asset, loc->type, 1};
    return asset;
}

// The content's named colours: Palette.json at the root, {"name": "#RRGGBB[AA]", ...}. A root
// without one has none; a broken one is logged, and the templates that use it fail to load.
void LoadPalette(const std::string& root) {
    std::map<std::string, Color, std::less<>> palette;
    std::string error;
    if (std::filesystem::exists(root + "/Palette.json")) {
        auto text = detail::ReadWholeFile(root + "/Palette.json", error);
        auto read = text ? JsonInput::Read(*text, JsonKind::Asset, "Palette.json") : JsonInput::Result{};
        if (!read && error.empty()) error = read.error;
        Json json = read ? std::move(*read.value) : Json();
        if (!json.is_object()) {
            Log::Error("Assets: Palette.json is not a JSON object of colours" + (error.empty() ? "" : ": " + error));
        } else {
            // A bad colour loses only its own entry. A value starting with "@" is refused even if
            // Parse accepts it.
            for (auto& [name, value] : json.items()) {
                auto color = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
                if (color && !value.get<std::string>().starts_with("@"))
                    palette[name] = *color;
                else
                    Log::Error("Assets: Palette.json: \"" + name + "\" is no colour (\"#RRGGBB\" or \"#RRGGBBAA\")");
            }
        }
    }
    // Done in every case, even with an empty map, so that colours of an earlier root do not
    // linger.
    Color::SetPalette(std::move(palette));
}

// Gives back one reference. An address missing from the cache is ignored, as can happen after
// Initialize has cleared it for a new root.
void Unref(const std::string& address) {
    auto& cache = State().cache;
    auto it = cache.find(address);
    if (it != cache.end() && --it->second.refs <= 0) cache.erase(it);
}

}  // namespace

// Loads go on using the old catalogue until the next Initialize has run. One that is still queued
// is kept, since it looks at the root only when it runs and so picks up the new one.
void Assets::SetRoot(std::string root) {
    auto& s = State();
    if (root == s.root) return;
    s.root = std::move(root);
    // The next Initialize reads the new root; a finished initialisation is not reused.
    if (s.init && s.init->IsDone()) s.init.reset();
}
const std::string& Assets::Root() { return State().root; }

// With latency 1 and 2 extra frames, work asked for in frame 10 is due in frame 13. With neither,
// it runs before this returns, so the caller has no id yet and an exception reaches the caller
// instead of the log.
uint64_t Assets::Schedule(std::function<void()> work, int extraFrames) {
    auto& s = State();
    uint64_t id = s.nextOp++;
    if (s.latency <= 0 && extraFrames <= 0) {
        work();
        return id;
    }
    EnsureRegistered();
    s.ops.push_back(Op{id, Time::FrameCount() + std::max(s.latency, 0) + std::max(extraFrames, 0), std::move(work)});
    return id;
}

void Assets::Pump() {
    auto& s = State();
    const int64_t frame = Time::FrameCount();
    std::vector<Op> due;
    // Stable: due operations run in the order they were asked for.
    auto split = std::stable_partition(s.ops.begin(), s.ops.end(), [&](const Op& op) { return op.dueFrame > frame; });
    // The due operations leave the queue before any of them runs, since their work may call
    // Schedule and change it.
    std::move(split, s.ops.end(), std::back_inserter(due));
    s.ops.erase(split, s.ops.end());
    std::stable_sort(due.begin(), due.end(), [](const Op& a, const Op& b) { return a.id < b.id; });
    RunOps(std::move(due));
}

// Runs the given operations whatever their due frame; ids no longer queued are skipped. Other work
// stays queued, a first Initialize included, so a load waited for before that has run fails.
void detail::CompleteNow(const std::vector<uint64_t>& ids) {
    auto& s = State();
    std::vector<Op> due;
    auto split = std::stable_partition(s.ops.begin(), s.ops.end(), [&](const Op& op) {
        return std::find(ids.begin(), ids.end(), op.id) == ids.end();
    });
    std::move(split, s.ops.end(), std::back_inserter(due));
    s.ops.erase(split, s.ops.end());
    RunOps(std::move(due));
}

void Assets::ScanAhead() {
    auto& s = State();
    if (s.ahead || s.init) return;
    s.aheadRoot = s.root;
    // The thread gets a copy of the root and returns its error with the catalogue, so it never
    // touches AssetState.
    s.ahead = std::async(std::launch::async, [root = s.root] {
        std::string error;
        auto catalog = AssetCatalog::Scan(root, error);
        return std::make_pair(std::move(catalog), std::move(error));
    });
}

// Calls share one task, so the root is read once. A failure is kept as well: further calls yield
// the same false until SetRoot names another root.
Task<bool> Assets::Initialize() {
    auto& s = State();
    if (s.init) return *s.init;
    CompletionSource<bool> source;
    s.init = source.GetTask();
    Schedule([source]() mutable {
        auto& st = State();
        std::string error;
        // Assets read from another root must not answer for this one.
        if (st.catalog && st.catalog->Root() != st.root) st.cache.clear();
        // The early walk counts only if the root is still the same; get() waits if it has not
        // finished.
        if (st.ahead && st.aheadRoot == st.root) {
            auto [catalog, why] = st.ahead->get();
            st.catalog = std::move(catalog);
            error = std::move(why);
        } else {
            st.catalog = AssetCatalog::Scan(st.root, error);
        }
        st.ahead.reset();
        if (!st.catalog) Log::Error("Assets: the catalogue could not be read: " + error);
        // Comes before SetResult, so that the colours are in place when waiting code starts to
        // load templates.
        if (st.catalog) LoadPalette(st.root);
        source.SetResult(st.catalog.has_value());
    });
    return *s.init;
}

bool Assets::IsInitialized() { return State().catalog.has_value(); }
const AssetCatalog* Assets::Catalog() { return State().catalog ? &*State().catalog : nullptr; }

void Assets::SetLatencyFrames(int frames) { State().latency = std::max(0, frames); }
int Assets::LatencyFrames() { return State().latency; }

// The queued work and the caller share st. finish runs on success and failure alike, after status
// and error are set, since callers such as InstantiateAsync complete their task in it.
std::shared_ptr<detail::LoadState> Assets::StartLoad(std::string address, AssetType type, LoadFinish finish) {
    auto st = std::make_shared<detail::LoadState>();
    st->address = std::move(address);
    st->op = Schedule([st, type, finish = std::move(finish)] {
        std::string error;
        st->asset = Resolve(st->address, type, error);
        st->status = st->asset ? AsyncStatus::Succeeded : AsyncStatus::Failed;
        st->error = error;
        if (!st->asset) Log::Error("Assets: " + error);
        // Released while it was on its way: deliver the asset but do not keep it cached for it.
        if (st->asset && st->released) Unref(st->address);
        finish(*st);
    });
    return st;
}

std::shared_ptr<detail::LabelState> Assets::StartLabel(std::string label, AssetType type,
                                                       std::function<void(float)> progress, LabelFinish finish) {
    auto st = std::make_shared<detail::LabelState>();
    st->label = std::move(label);
    // Looked up at once, not in the queued work: unlike StartLoad, this fails if no catalogue has
    // been read by the time of the call.
    auto locations = Locations(st->label, type);
    auto shared = std::make_shared<LabelFinish>(std::move(finish));
    if (!locations.ok) {
        st->ops.push_back(Schedule([st, shared, error = locations.error] {
            st->status = AsyncStatus::Failed;
            st->error = error;
            Log::Error("Assets: " + error);
            (*shared)(*st);
        }));
        return st;
    }
    for (auto& loc : locations.locations) st->addresses.push_back(loc.address);
    st->assets.resize(st->addresses.size());
    auto progressFn = std::make_shared<std::function<void(float)>>(std::move(progress));
    // Three assets asked for in frame 10 at latency 1 load in frames 11, 12 and 13.
    for (size_t i = 0; i < st->addresses.size(); ++i) {
        // One asset a frame, so that a loading bar moves.
        st->ops.push_back(Schedule(
            [st, i, type, shared, progressFn] {
                std::string error;
                st->assets[i] = Resolve(st->addresses[i], type, error);
                if (!st->assets[i]) {
                    Log::Error("Assets: " + error);
                    st->error += (st->error.empty() ? "" : "; ") + error;
                } else if (st->released) {
                    Unref(st->addresses[i]);
                }
                // Counts failed loads too, or one failure would leave the label pending for good.
                // Three assets report 1/3, 2/3 and 1; the total is never 0, because Locations
                // refuses an empty result.
                ++st->loaded;
                if (*progressFn) (*progressFn)(float(st->loaded) / float(st->addresses.size()));
                if (st->loaded == st->addresses.size()) {
                    st->status = st->error.empty() ? AsyncStatus::Succeeded : AsyncStatus::Failed;
                    (*shared)(*st);
                }
            },
            int(i)));
    }
    return st;
}

LocationsResult Assets::Locations(std::string_view label, AssetType type) {
    LocationsResult r;
    auto& s = State();
    if (!s.catalog) {
        r.error = "the asset system is not initialised; await Assets::Initialize before asking for \"" + std::string(label) + "\"";
        return r;
    }
    r.locations = s.catalog->WithLabel(label, type);
    if (r.locations.empty()) {
        r.error = type == AssetType::Any
                      ? "no asset carries the label \"" + std::string(label) + "\""
                      : "no asset of type " + std::string(AssetTypeName(type)) + " carries the label \"" + std::string(label) + "\"";
        return r;
    }
    r.ok = true;
    return r;
}

Task<LocationsResult> Assets::LoadLocationsAsync(std::string label, AssetType type) {
    CompletionSource<LocationsResult> source;
    // The lookup waits its turn in the queue, so a call made right after Initialize runs behind it
    // and finds its catalogue.
    Schedule([source, label = std::move(label), type]() mutable { source.SetResult(Locations(label, type)); });
    return source.GetTask();
}

bool Assets::Exists(std::string_view address) {
    auto& s = State();
    return s.catalog && s.catalog->Find(address);
}

// The flag lives in the shared state, so copies of a handle cannot give the reference back twice.
void Assets::ReleaseLoad(const std::shared_ptr<detail::LoadState>& st) {
    if (!st || st->released) return;
    st->released = true;
    // A pending load has no reference yet; its operation sees released and drops it on arrival. A
    // failed one never had any.
    if (st->status == AsyncStatus::Succeeded) Unref(st->address);
}

void Assets::ReleaseLabel(const std::shared_ptr<detail::LabelState>& st) {
    if (!st || st->released) return;
    st->released = true;
    // Slots still to be loaded are null here, and their operations give back their own references.
    for (size_t i = 0; i < st->assets.size(); ++i)
        if (st->assets[i]) Unref(st->addresses[i]);
}

std::shared_ptr<void> Assets::LoadNowUntyped(std::string_view address, AssetType type, std::string* error) {
    std::string why;
    auto asset = Resolve(std::string(address), type, why);
    if (!asset && error) *error = why;
    return asset;
}

std::shared_ptr<Sprite> Assets::LoadSpriteNow(std::string_view reference, std::string* error) {
    std::string why;
    std::shared_ptr<Sprite> sprite;
    auto open = reference.find('[');
    if (open != std::string_view::npos && reference.ends_with("]")) {
        auto atlasAddress = reference.substr(0, open);
        // "ui[star]" has 8 characters and its bracket at 2, so the name is the 4 characters from 3
        // on: "star".
        auto name = reference.substr(open + 1, reference.size() - open - 2);
        if (auto atlas = LoadNow<SpriteAtlas>(atlasAddress, &why)) {
            sprite = atlas->GetSprite(name);
            if (!sprite) why = "the atlas \"" + std::string(atlasAddress) + "\" has no sprite \"" + std::string(name) + "\"";
        }
    } else {
        sprite = LoadNow<Sprite>(reference, &why);
    }
    if (!sprite && error) *error = why;
    return sprite;
}

Task<Ref<GameObject>> Assets::InstantiateAsync(std::string address, Transform* parent) {
    CompletionSource<Ref<GameObject>> source;
    Ref<Transform> parentRef(parent);
    // Tells a null parent, which is allowed, from one that was destroyed while the load ran;
    // parentRef is empty in both cases.
    bool hadParent = parent != nullptr;
    auto state = StartLoad(address, AssetType::ViewTemplate, [source, parentRef, hadParent](detail::LoadState& s) mutable {
        if (s.status != AsyncStatus::Succeeded) {
            source.SetResult(Ref<GameObject>());
            return;
        }
        if (hadParent && !parentRef) {
            // The window that asked is gone: making its view now would leave an orphan.
            Log::Warning("Assets: \"" + s.address + "\" was not instantiated, its parent was destroyed while it loaded");
            // The caller gets no handle to release, so the reference from StartLoad has to be
            // returned here.
            Unref(s.address);
            source.SetResult(Ref<GameObject>());
            return;
        }
        auto tpl = std::static_pointer_cast<ViewTemplate>(s.asset);
        GameObject* go = tpl->Instantiate(parentRef.Get());
        if (!go) {
            Unref(s.address);
            source.SetResult(Ref<GameObject>());
            return;
        }
        // From here on the reference belongs to the instance, and only ReleaseInstance gives it
        // back. Destroying the object directly leaves the template cached.
        State().instances[go->InstanceId()] = s.address;
        source.SetResult(Ref<GameObject>(go));
    });
    (void)state;
    return source.GetTask();
}

GameObject* Assets::InstantiateNow(std::string_view address, Transform* parent) {
    std::string error;
    auto asset = Resolve(std::string(address), AssetType::ViewTemplate, error);
    if (!asset) {
        Log::Error("Assets: " + error);
        return nullptr;
    }
    GameObject* go = std::static_pointer_cast<ViewTemplate>(asset)->Instantiate(parent);
    if (!go) {
        Unref(std::string(address));
        return nullptr;
    }
    State().instances[go->InstanceId()] = std::string(address);
    return go;
}

bool Assets::ReleaseInstance(GameObject* instance) {
    if (!instance) return false;
    auto& s = State();
    auto it = s.instances.find(instance->InstanceId());
    bool tracked = it != s.instances.end();
    if (tracked) {
        Unref(it->second);
        s.instances.erase(it);
    }
    // Untracked objects are destroyed as well; the result only tells whether a template reference
    // was given back.
    Object::Destroy(instance);
    return tracked;
}

bool Assets::IsTrackedInstance(const GameObject* instance) {
    return instance && State().instances.contains(instance->InstanceId());
}

bool Assets::IsLoaded(std::string_view address) { return State().cache.contains(address); }
// Counts no reference, so the entry may leave the cache later; the returned pointer still keeps
// the asset alive.
std::shared_ptr<void> Assets::CachedUntyped(std::string_view address, AssetType type) {
    auto& cache = State().cache;
    auto it = cache.find(address);
    if (it == cache.end() || (type != AssetType::Any && it->second.type != type)) return nullptr;
    return it->second.asset;
}
size_t Assets::LoadedCount() { return State().cache.size(); }
// Includes a queued Initialize and location requests, not just asset loads.
size_t Assets::PendingCount() { return State().ops.size(); }

}  // namespace Engine
