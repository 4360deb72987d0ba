#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A tween of its node's local transform, set up in an asset.
class TweenAnimation : public Component {
public:
    std::optional<Vec3> move;   // by
    std::optional<Vec3> turn;   // by these Euler angles, which may pass 360
    std::optional<Vec3> scale;  // times
    bool from = false;          // plays from there to the node's own pose
    float seconds = 1;
    float delay = 0;
    Ease ease = Ease::OutQuad;
    int loops = 1;  // -1: for ever
    bool yoyo = false;
    bool playOnEnable = false;  // and rewinds when disabled
    Clock clock = Clock::Game;
    Event<> OnComplete;

    static void Describe(Fields<TweenAnimation>& f);

    /// From the start.
    void Play();
    /// Stops, and puts the node back.
    void Rewind();
    bool IsPlaying() const { return tween_.IsPlaying(); }

    void OnEnable() override;
    void OnDisable() override;

private:
    struct LocalPose {
        Vec3 position;
        Quat rotation;
        Vec3 scale;
    };

    void Show(float amount);

    std::optional<LocalPose> own_;  // from Play until Rewind
    Tween tween_;
};

}  // namespace engine
