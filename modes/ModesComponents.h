#pragma once

// Registers the components of the world's windows for view templates.
void RegisterModesComponents();
