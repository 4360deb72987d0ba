/*
 * Takes the node's text at creation as the full text, then shows a growing prefix of it as game
 * time passes. An unset start time means that nothing is running.
 */
#include "widgets/AnimatedTextWidget.h"

#include "engine/core/Strings.h"
#include "widgets/Timing.h"

namespace widgets {

void AnimatedTextWidget::Describe(engine::Fields<AnimatedTextWidget>& f) {
    using W = AnimatedTextWidget;
    f("timePerCharacter", &W::timePerCharacter)("startDelay", &W::startDelay)("endDelay", &W::endDelay);
    f("loop", &W::loop)("startOnEnable", &W::startOnEnable);
}

void AnimatedTextWidget::OnCreate() {
    _textMesh = node().Get<engine::Text>();
    // Decoded to code points, so that a prefix cannot end inside a multi-byte character.
    _fullText = engine::DecodeUtf8(_textMesh->text);
    Show(0);
}

void AnimatedTextWidget::OnEnable() {
    if (startOnEnable) StartAnimation();
}

void AnimatedTextWidget::StartAnimation() {
    _animationStartTime = engine::Time().now;
    if (_textMesh) Show(0);
}

void AnimatedTextWidget::OnUpdate() {
    if (!_animationStartTime) return;
    const double typing = Since(*_animationStartTime) - startDelay;
    if (typing < 0) return;
    const int length = static_cast<int>(_fullText.size());
    // A time of 0 per character shows the whole text at once and avoids the division.
    Show(timePerCharacter > 0 ? std::min(engine::ToInt(typing / timePerCharacter), length) : length);
    // Five characters at 0.1 s end after 0.6 s plus endDelay, so the last one also gets its time.
    if (typing <= endDelay + timePerCharacter * (length + 1)) return;
    _animationStartTime.reset();
    // Restarted before the event, so that a listener's own changes come last.
    if (loop) StartAnimation();
    OnAnimationFinished();
}

void AnimatedTextWidget::Show(int characters) {
    // The count starts at -1, so the first Show(0) does clear the text.
    if (std::exchange(_shownCharacters, characters) == characters) return;
    _textMesh->text = engine::EncodeUtf8(std::u32string_view(_fullText).substr(0, characters));
}

}  // namespace widgets
