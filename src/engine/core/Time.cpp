/*
 * Hands out the running app's one FrameClock, made on first use.
 */
#include "engine/core/Time.h"

#include "engine/core/Services.h"

namespace engine {

FrameClock& Time() { return Shared<FrameClock>(); }

}  // namespace engine
