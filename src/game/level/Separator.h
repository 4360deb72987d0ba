#pragma once

#include "engine/scene/Node.h"

namespace game {

/// A wall between two lanes, stretched to its length.
class Separator : public engine::Component {
public:
    engine::Ref<engine::Node> middlePart;  // one unit long, along its own x
    engine::Ref<engine::Node> endPart;

    static void Describe(engine::Fields<Separator>& f);

    void OnCreate() override { SetLength(length); }

    float Length() const { return length; }
    void SetLength(float value);

private:
    float length = 5;
};

}  // namespace game
