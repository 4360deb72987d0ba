#pragma once

namespace marketing {

/// Lets assets name the SDK's components, and its settings name its platforms.
void RegisterTypes();

}  // namespace marketing
