/*
 * Registers the section components with the engine, each under its class name as a string.
 * SectionController has no entry, since its pure virtual ResetControl makes it abstract and only
 * the controllers derived from it can be created.
 */
#include "game/Register.h"

#include "game/sections/MultipleWay.h"
#include "game/sections/MultipleWayController.h"
#include "game/sections/SkateController.h"
#include "game/sections/SkatePoint.h"
#include "game/sections/Stair.h"
#include "game/sections/StairController.h"

namespace game {

void RegisterSectionTypes() {
    engine::RegisterComponent<MultipleWay>("MultipleWay");
    engine::RegisterComponent<MultipleWayController>("MultipleWayController");
    engine::RegisterComponent<SkateController>("SkateController");
    engine::RegisterComponent<SkatePoint>("SkatePoint");
    engine::RegisterComponent<Stair>("Stair");
    engine::RegisterComponent<StairController>("StairController");
}

}  // namespace game
