#pragma once

#include <vector>

#include "engine/ui/Image.h"
#include "widgets/HintSequence.h"

namespace widgets {

/// A pointing hand and the ring under its finger, which loop a hint on game time while their node is shown. Times are
/// in seconds, and angles in degrees counter-clockwise from the right.
class TutorialWidget : public engine::Component {
public:
    engine::Ref<engine::Image> handImage, tapImage;

    static void Describe(engine::Fields<TutorialWidget>& f);

    void OnLateUpdate() override;

protected:
    /// The way the hand goes, in the local units of its parent; drawn as debug lines with --debug.
    virtual std::vector<engine::Vec2> Path() const { return {}; }
};

/// A hint that plays a sequence, from its start each time it is enabled.
class TutorialSequenceWidget : public TutorialWidget {
public:
    void OnEnable() override;
    void OnUpdate() override;

protected:
    /// Hand and ring begin at scale 1, the ring invisible.
    virtual void AddSteps(HintSequence& steps) const = 0;

private:
    HintSequence _sequence;
    double _startTime = 0;
};

/// Taps.
class TutorialTapWidget : public TutorialSequenceWidget {
public:
    float pauseTime = 1.5f;
    float animationTime = 0.5f;

    static void Describe(engine::Fields<TutorialTapWidget>& f);

private:
    void AddSteps(HintSequence& steps) const override;
};

/// Presses and holds.
class TutorialHoldWidget : public TutorialSequenceWidget {
public:
    float pauseTime = 1.5f;
    float tapAnimationTime = 0.25f;
    float holdAnimationTime = 2;

    static void Describe(engine::Fields<TutorialHoldWidget>& f);

private:
    void AddSteps(HintSequence& steps) const override;
};

/// Swipes away and fades.
class TutorialSwipeWidget : public TutorialSequenceWidget {
public:
    float swipeAngle = 0;
    float swipeDistance = 400;
    float pauseTime = 0.5f;
    float tapAnimationTime = 0.25f;
    float swipeAnimationTime = 0.75f;

    static void Describe(engine::Fields<TutorialSwipeWidget>& f);

private:
    void AddSteps(HintSequence& steps) const override;
    std::vector<engine::Vec2> Path() const override;
};

/// Slides to both sides and back.
class TutorialSliderWidget : public TutorialSequenceWidget {
public:
    float slideAngle = 0;
    float slideDistance = 400;
    float pauseTime = 1;
    float tapAnimationTime = 0.25f;
    float slideAnimationTime = 2;

    static void Describe(engine::Fields<TutorialSliderWidget>& f);

private:
    void AddSteps(HintSequence& steps) const override;
    std::vector<engine::Vec2> Path() const override;
};

/// Drags to a target and lets go.
class TutorialDragDropWidget : public TutorialSequenceWidget {
public:
    engine::Ref<engine::Node> dropTarget;  // its local position is the drop point
    float pauseTime = 0.5f;
    float tapAnimationTime = 0.25f;
    float moveAnimationTime = 1.5f;

    static void Describe(engine::Fields<TutorialDragDropWidget>& f);

private:
    void AddSteps(HintSequence& steps) const override;
};

/// Draws a figure of eight.
class TutorialEightWidget : public TutorialWidget {
public:
    float animationTime = 2;
    engine::Vec2 shapeSize{200, 70};

    static void Describe(engine::Fields<TutorialEightWidget>& f);

    void OnUpdate() override;

private:
    /// `share` of the way round: 0..1.
    engine::Vec2 EightAt(float share) const;
    std::vector<engine::Vec2> Path() const override;
};

}  // namespace widgets
