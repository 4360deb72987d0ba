#pragma once

#include "engine/scene/Node.h"

namespace engine {
class ParticleSystem;
class TweenAnimation;
}  // namespace engine

namespace game {

class LiveEmojies;

/// The audience's reaction to a door: particles, a flow of comments and a popping emoji.
class TiktokLiveController : public engine::Component {
public:
    engine::Ref<engine::Node> liveStaticVisual;
    engine::Ref<engine::ParticleSystem> goodParticle, badParticle;
    engine::Ref<LiveEmojies> goodLiveEmojies, badLiveEmojies;
    engine::Ref<engine::TweenAnimation> goodCommentFlow, badCommentFlow;
    engine::Event<engine::Vec2> OnLiveEmojiPopped;  // where, on the screen

    static void Describe(engine::Fields<TiktokLiveController>& f);

    void OnCreate() override;
    void StartLive(bool isSuccess);
    void StopLive();

private:
    engine::ParticleSystem& Particles() const;
    LiveEmojies& Emojies() const;
    engine::TweenAnimation& CommentFlow() const;

    bool _isSuccess = false;
};

}  // namespace game
