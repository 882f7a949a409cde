/*
 * Ties each utility component type to the name string it is registered under.
 */
#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/DlayDestroy.h"
#include "framework/fly/CoinFly.h"
#include "framework/image/ImageLoadToTargetHandler.h"
#include "framework/ui/InfiniteListControl.h"

namespace Framework {

void RegisterUtilityComponents() {
    // The string is passed separately from the type, so renaming a class does not change the name
    // it is registered under.
    Engine::ComponentRegistry::Register<DlayDestroy>("DlayDestroy");
    Engine::ComponentRegistry::Register<CoinFly>("CoinFly");
    Engine::ComponentRegistry::Register<InfiniteListControl>("InfiniteListControl");
    Engine::ComponentRegistry::Register<ImageLoadToTargetHandler>("ImageLoadToTargetHandler");
}

}  // namespace Framework
