#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace Engine {

class GameObject;

// The scene's roots and its per-frame walk. The walk is hooked into the frame loop the first time
// an object is made: Update and LateUpdate in their stages, freeing destroyed objects in
// FrameStage::Destroy, and application pause and focus passed on to every enabled component.
class Scene {
public:
    static std::vector<GameObject*> Roots();
    // An object by slash path from a root ("Root/UIRoot/SafeArea"); null when missing.
    static GameObject* Find(std::string_view path);

    // Destroys every root (shutdown, or a test that wants an empty scene) and frees them.
    static void DestroyAll();

    // What the frame loop runs; callable by hand in tests.
    static void RunUpdate();
    static void RunLateUpdate();
    // Frees objects destroyed so far.
    static void FlushDestroyed();

    // Destroyed objects waiting to be freed.
    static size_t PendingFreeCount();
    // Enabled components on the per-frame list.
    static size_t FrameComponentCount();
    // Objects alive in memory (in the scene, in templates, or destroyed and not yet freed).
    static size_t LiveObjectCount();

    // Installs the frame-loop handlers; done on the first Create, harmless to call again.
    static void EnsureFrameHooks();
};

}  // namespace Engine
