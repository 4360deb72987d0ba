#pragma once

namespace engine {

/// Lets the running app's assets name the engine's components.
void RegisterTypes();

}  // namespace engine
