#pragma once

namespace Framework {

// Registers the framework's components that view templates may carry (DlayDestroy and the rest of
// the utilities). Start-up calls it once, before the first template loads; calling again is harmless.
void RegisterUtilityComponents();

}  // namespace Framework
