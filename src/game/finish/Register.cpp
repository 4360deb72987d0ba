/*
 * Registers the finish area's component types with the engine, each under a string equal to its
 * class name. The strings are separate literals, so renaming a class leaves its registered name
 * unchanged until the literal is edited too. A type without a Describe of its own, such as
 * RuloHitListener, is registered the same way.
 */
#include "game/Register.h"

#include "engine/scene/ComponentType.h"
#include "game/finish/FinishController.h"
#include "game/finish/FinishDoor.h"
#include "game/finish/FinishManager.h"
#include "game/finish/FinishPart.h"
#include "game/finish/FinishRamp.h"
#include "game/finish/RopeManager.h"
#include "game/finish/RuloController.h"
#include "game/finish/RuloHitListener.h"
#include "game/finish/YatchPointer.h"

namespace game {

void RegisterFinishTypes() {
    engine::RegisterComponent<FinishManager>("FinishManager");
    engine::RegisterComponent<FinishPart>("FinishPart");
    engine::RegisterComponent<FinishRamp>("FinishRamp");
    engine::RegisterComponent<FinishDoor>("FinishDoor");
    engine::RegisterComponent<FinishController>("FinishController");
    engine::RegisterComponent<YatchPointer>("YatchPointer");
    engine::RegisterComponent<RopeManager>("RopeManager");
    engine::RegisterComponent<RuloController>("RuloController");
    engine::RegisterComponent<RuloHitListener>("RuloHitListener");
}

}  // namespace game
