/*
 * Describes the screenshot settings as named fields: the outer type lists the resolutions, and
 * each resolution its own size and `take`.
 */
#include "game/flow/ScreenshotTaker.h"

#include "engine/core/Fields.h"

namespace game {

void ScreenshotTaker::Resolution::Describe(engine::Fields<Resolution>& f) {
    f("width", &Resolution::width)("height", &Resolution::height)("take", &Resolution::take);
}

void ScreenshotTaker::Describe(engine::Fields<ScreenshotTaker>& f) { f("resolutions", &ScreenshotTaker::resolutions); }

}  // namespace game
