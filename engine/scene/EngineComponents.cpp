#include "engine/scene/ComponentRegistry.h"

namespace Engine {

void RegisterEngineComponents() {}

}  // namespace Engine
