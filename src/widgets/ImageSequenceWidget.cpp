/*
 * Plays a set of sprites as a loop by advancing a fractional frame position in real time and
 * writing the image only when the whole frame changes.
 */
#include "widgets/ImageSequenceWidget.h"

namespace widgets {

void ImageSequenceWidget::Describe(engine::Fields<ImageSequenceWidget>& f) {
    using W = ImageSequenceWidget;
    f("spriteSet", &W::spriteSet)("playOnEnable", &W::playOnEnable)("framesPerSecond", &W::framesPerSecond);
    f("sequenceTimeScale", &W::sequenceTimeScale);
}

void ImageSequenceWidget::OnEnable() {
    if (playOnEnable) Play();
}

void ImageSequenceWidget::Play() {
    IsPlaying = true;
    _playedFrames = 0;
    // Matches no index, so the next update writes the first sprite.
    _currentIndex = -1;
}

void ImageSequenceWidget::OnLateUpdate() {
    if (!IsPlaying || spriteSet.empty()) return;
    const int count = static_cast<int>(spriteSet.size());
    // Keeps the index in range if spriteSet has shrunk since the last frame.
    const int index = std::min(engine::ToInt(_playedFrames), count - 1);
    if (std::exchange(_currentIndex, index) != index) _image->sprite = spriteSet[index];
    const float frames = engine::Time().realDelta * sequenceTimeScale * framesPerSecond;
    // Keeps the fraction when wrapping: of 4 frames, 3.9 plus 0.2 becomes 0.1.
    _playedFrames = glm::mod(_playedFrames + frames, static_cast<float>(count));
}

}  // namespace widgets
