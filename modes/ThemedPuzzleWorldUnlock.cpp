/*
 * Passes the window's arguments on to the WorldUnlock panel found in its view, or logs an error
 * when the view has none.
 */
#include "modes/ThemedPuzzleWorldUnlock.h"

#include "engine/runtime/Log.h"
#include "modes/WorldUnlock.h"

namespace Game {

void ThemedPuzzleWorldUnlock::OnCreatedAsync(const Framework::Args& args) {
    // countryId stays 0 when no id is obtained.
    if (auto* id = Arg<int>(args, 0, "country id")) countryId = *id;
    auto* view = gameObject();
    _worldUnlock = view ? view->GetComponentInChildren<WorldUnlock>(true) : nullptr;
    if (!_worldUnlock) {
        Engine::Log::Error("ThemedPuzzleWorldUnlock: the view carries no WorldUnlock; the window opens as it is");
        return;
    }
    _worldUnlock->Init(args);
}

}  // namespace Game
