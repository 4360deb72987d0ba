/*
 * Declares a looping sprite player that holds its position as a frame count with a fraction.
 */
#pragma once

#include "engine/ui/Image.h"

namespace widgets {

/// A flipbook in the image of its node, on real time.
class ImageSequenceWidget : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> spriteSet;
    bool playOnEnable = true;
    int framesPerSecond = 10;
    float sequenceTimeScale = 1;

    bool IsPlaying = false;

    static void Describe(engine::Fields<ImageSequenceWidget>& f);

    void Play();
    // Leaves the current sprite and position as they are; Play starts again from the first frame.
    void Stop() { IsPlaying = false; }

    void OnCreate() override { _image = node().Get<engine::Image>(); }
    void OnEnable() override;
    void OnLateUpdate() override;

private:
    engine::Ref<engine::Image> _image;
    // Stays fractional so that slow rates add up over many updates.
    float _playedFrames = 0;
    // The index last written to the image, or -1 before the first.
    int _currentIndex = -1;
};

}  // namespace widgets
