#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class TweenAnimation;
}  // namespace engine

namespace game {

/// Pops one of the emoji below it: each is a node with an Image and a TweenAnimation.
class LiveEmojies : public engine::Component {
public:
    engine::Event<engine::Vec2> OnPopComplete;  // where, on the screen

    void OnCreate() override;
    void Pop();
    void ResetLivePops();
    void LevelStart() { _currentCurrencyIndex = 0; }

private:
    void FadeOut();
    engine::TweenAnimation& Current() const;

    std::vector<engine::Ref<engine::TweenAnimation>> _tiktokLiveCurrencyPop;
    int _currentCurrencyIndex = 0;
};

}  // namespace game
