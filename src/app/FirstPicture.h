#pragma once

#include <string_view>

namespace app {

/// Loads the scene of that name behind the loading screen: the scene "Boot", which holds the loading screen alone, is
/// read and stepped for one frame first, so that a window shows it before the rest is read and built.
void LoadBehindLoadingScreen(std::string_view scene);

}  // namespace app
