#pragma once

#include "engine/scene/Node.h"

namespace engine {
class LineRenderer;
}

namespace game {

class PlayerController;

/// The finish balloon's string: stiff at the bottom, and trailing behind sideways moves above.
class RopeManager : public engine::Component {
public:
    float lerpSpeed = 0;     // the share of its lag that a trailing point makes up each frame
    int lerpStartPoint = 1;  // how many points are stiff
    float stabilPointDistance = 0;
    engine::Ref<engine::Node> topPointReferance;  // kept on the last point

    static void Describe(engine::Fields<RopeManager>& f);

    void OpenRope();
    void CloseRope();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void UpdatePoints(bool force);

    engine::Ref<engine::LineRenderer> _line;
    engine::Ref<PlayerController> _controller;
    float _perPointDistance = 0;
};

}  // namespace game
