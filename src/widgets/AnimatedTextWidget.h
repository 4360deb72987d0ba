#pragma once

#include "engine/ui/Text.h"

namespace widgets {

/// Types out the text of its node, one character at a time.
class AnimatedTextWidget : public engine::Component {
public:
    float timePerCharacter = 0.1f;  // seconds of game time
    float startDelay = 0;
    float endDelay = 0;
    bool loop = true;
    bool startOnEnable = true;

    engine::Event<> OnAnimationFinished;

    static void Describe(engine::Fields<AnimatedTextWidget>& f);

    void StartAnimation();

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;

private:
    void Show(int characters);

    engine::Ref<engine::Text> _textMesh;
    std::u32string _fullText;
    int _shownCharacters = -1;
    std::optional<double> _animationStartTime;
};

}  // namespace widgets
