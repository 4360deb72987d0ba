#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A trigger that carries a player who flies this far onto the yacht.
class YatchPointer : public engine::Component {
public:
    engine::Ref<engine::Node> playerSpot;

    static void Describe(engine::Fields<YatchPointer>& f);
};

}  // namespace game
