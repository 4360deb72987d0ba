/*
 * Lists playerSpot by name for the engine's field system.
 */
#include "game/finish/YatchPointer.h"

#include "engine/core/Fields.h"

namespace game {

void YatchPointer::Describe(engine::Fields<YatchPointer>& f) { f("playerSpot", &YatchPointer::playerSpot); }

}  // namespace game
