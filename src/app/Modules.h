#pragma once

namespace app {

/// Registers the types of every module but the engine with the running app.
void RegisterModules();

}  // namespace app
