#pragma once

namespace marketing {

/// Lets the settings name the production platforms, and binds each service interface to its local stand-in.
void RegisterProductionPlatforms();

}  // namespace marketing
