/*
 * Gives a band's length, colour and multiplier the names they go by as data.
 */
#include "game/finish/FinishPartData.h"

#include "engine/core/Fields.h"

namespace game {

void FinishPartData::Describe(engine::Fields<FinishPartData>& f) {
    f("length", &FinishPartData::length)("color", &FinishPartData::color)("multiplier", &FinishPartData::multiplier);
}

}  // namespace game
