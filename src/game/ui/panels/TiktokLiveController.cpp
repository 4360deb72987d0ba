/*
 * Plays the audience's reaction in one of two sets, good or bad. StartLive stores the outcome, and
 * the three private accessors use it to pick the particles, emojis and comment flow, so StopLive
 * reaches the same set without being told which.
 */
#include "game/ui/panels/TiktokLiveController.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ui/panels/LiveEmojies.h"

namespace game {

void TiktokLiveController::Describe(engine::Fields<TiktokLiveController>& f) {
    using Self = TiktokLiveController;
    f("liveStaticVisual", &Self::liveStaticVisual);
    f("goodParticle", &Self::goodParticle)("badParticle", &Self::badParticle);
    f("goodLiveEmojies", &Self::goodLiveEmojies)("badLiveEmojies", &Self::badLiveEmojies);
    f("goodCommentFlow", &Self::goodCommentFlow)("badCommentFlow", &Self::badCommentFlow);
}

void TiktokLiveController::OnCreate() {
    for (const auto& emojies : {goodLiveEmojies, badLiveEmojies}) {
        // Both sets report through the one event, so a listener need not know which of them
        // popped.
        emojies->OnPopComplete.Subscribe(this, [this](engine::Vec2 position) { OnLiveEmojiPopped(position); });
    }
}

void TiktokLiveController::StartLive(bool isSuccess) {
    liveStaticVisual->SetActive(true);
    // Must come before the first accessor call, or the previous outcome's set would play.
    _isSuccess = isSuccess;
    Particles().Play();
    // The emoji follows one second later on the real clock, so slowed or paused game time does not
    // hold it back.
    Delay(
        1, [this] { Emojies().Pop(); }, engine::Clock::Real);
    CommentFlow().Play();
}

void TiktokLiveController::StopLive() {
    liveStaticVisual->SetActive(false);
    Particles().Stop();
    Emojies().ResetLivePops();
    CommentFlow().Rewind();
}

engine::ParticleSystem& TiktokLiveController::Particles() const { return *(_isSuccess ? goodParticle : badParticle); }

LiveEmojies& TiktokLiveController::Emojies() const { return *(_isSuccess ? goodLiveEmojies : badLiveEmojies); }

engine::TweenAnimation& TiktokLiveController::CommentFlow() const {
    return *(_isSuccess ? goodCommentFlow : badCommentFlow);
}

}  // namespace game
