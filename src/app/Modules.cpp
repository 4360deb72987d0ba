/*
 * Calls the registration function of each module in turn; main registers the engine's own types
 * before calling this.
 */
#include "app/Modules.h"

#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "game/Register.h"
#include "utility/Register.h"
#include "video_recording/Register.h"
#include "widgets/Register.h"

namespace app {

void RegisterModules() {
    widgets::RegisterTypes();
    utility::RegisterTypes();
    marketing::RegisterTypes();
    pulsegram::RegisterTypes();
    game::RegisterTypes();
    video_recording::RegisterTypes();
}

}  // namespace app
