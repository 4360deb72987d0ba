#pragma once

namespace pulsegram {

/// Lets assets name the analytics component, and the SDK's settings name its platform.
void RegisterTypes();

}  // namespace pulsegram
