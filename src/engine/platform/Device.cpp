/*
 * Gives the whole app one shared ScreenFacts and one DeviceFacts.
 */
#include "engine/platform/Device.h"

#include "engine/core/Services.h"

namespace engine {

ScreenFacts& Screen() { return Shared<ScreenFacts>(); }
DeviceFacts& Device() { return Shared<DeviceFacts>(); }

}  // namespace engine
