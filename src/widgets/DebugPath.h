#pragma once

#include <span>

#include "engine/ui/UiRect.h"

namespace widgets {

/// Draws a path given in an element's local units as debug lines, just beyond the main camera's near plane, so that
/// it shows through the scene wherever the UI leaves it visible. Lines are drawn only with --debug.
void DrawDebugPath(const engine::UiRect& space, std::span<const engine::Vec2> points,
                   engine::Color color = engine::kWhite);

}  // namespace widgets
