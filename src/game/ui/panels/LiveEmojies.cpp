/*
 * Plays one emoji at random and hides it afterwards. Pop resets the emoji of the last index, picks
 * another index and plays that one; the end of its animation leads to FadeOut, which reports the
 * place and fades the picture before the final reset. These steps all find their emoji through
 * _currentCurrencyIndex.
 */
#include "game/ui/panels/LiveEmojies.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"

namespace game {

void LiveEmojies::OnCreate() {
    _tiktokLiveCurrencyPop = node().GetAllInChildren<engine::TweenAnimation>(engine::Search::All);
    for (const auto& pop : _tiktokLiveCurrencyPop) pop->OnComplete.Subscribe(this, &LiveEmojies::FadeOut);
}

void LiveEmojies::Pop() {
    // Must run before the index changes, because it resets only the current emoji; the old one
    // would otherwise stay visible.
    ResetLivePops();
    _currentCurrencyIndex = engine::Random().Int(0, static_cast<int>(_tiktokLiveCurrencyPop.size()));
    Current().node().SetActive(true);
    Current().Play();
}

void LiveEmojies::FadeOut() {
    OnPopComplete(engine::Vec2(Current().node().Position()));
    Current().node().Get<engine::Image>()->TweenAlpha(0, 0.5f).OnComplete(this, [this] { ResetLivePops(); });
}

void LiveEmojies::ResetLivePops() {
    // A fade still running is killed first, since its end would reset whichever emoji is current
    // by then.
    KillTweens();
    Current().Rewind();
    Current().node().Get<engine::Image>()->color = engine::kWhite;
    Current().node().SetActive(false);
}

engine::TweenAnimation& LiveEmojies::Current() const { return *_tiktokLiveCurrencyPop.at(_currentCurrencyIndex); }

}  // namespace game
