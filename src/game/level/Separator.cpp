/*
 * Fits a wall's middle part, end part and collider to one length.
 */
#include "game/level/Separator.h"

#include "engine/physics/Collider.h"

namespace game {

void Separator::Describe(engine::Fields<Separator>& f) {
    f("middlePart", &Separator::middlePart)("endPart", &Separator::endPart)("length", &Separator::length);
}

void Separator::SetLength(float value) {
    length = value;
    const engine::Vec3 scale = middlePart->LocalScale();
    middlePart->SetLocalScale({length, scale.y, scale.z});
    endPart->SetLocalPosition(engine::Axis::Z, length - 0.5f);

    const engine::Ref<engine::Collider> coll = node().Get<engine::Collider>();
    const engine::Vec3 center = coll->Center(), size = coll->Size();
    // For a length of 5 the centre is at z 2 and the size is 6, so the box runs from -1 to 5,
    // while the end part sits at 4.5.
    coll->SetVolume({center.x, center.y, length * 0.5f - 0.5f}, {size.x, size.y, length + 1});
}

}  // namespace game
