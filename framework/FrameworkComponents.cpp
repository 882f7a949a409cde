#include "framework/FrameworkComponents.h"

#include "engine/scene/ComponentRegistry.h"
#include "framework/DlayDestroy.h"

namespace Framework {

void RegisterUtilityComponents() {
    Engine::ComponentRegistry::Register<DlayDestroy>("DlayDestroy");
}

}  // namespace Framework
