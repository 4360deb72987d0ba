#pragma once

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace widgets {

/// A button or toggle that shrinks while it is pressed and swaps the sprite of its node's image while it is disabled,
/// in place of the engine's own feedback.
template <class Pressable>
class Squashing : public Pressable {
public:
    static constexpr float PressScaleFactor = 0.92f;

    std::shared_ptr<engine::Sprite> disabledSprite;

    static void Describe(engine::Fields<Squashing>& f);

    void OnCreate() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;
    engine::Button::Feedback CurrentFeedback() const override { return {}; }

protected:
    virtual const std::shared_ptr<engine::Sprite>& EnabledSprite() const { return _sprite; }
    void ShowSprite();

private:
    void SetFactor(float factor);

    engine::Ref<engine::Image> _image;
    std::shared_ptr<engine::Sprite> _sprite;
    const engine::Sprite* _shownSprite = nullptr;  // as it last set it
    engine::Vec3 _scale{1};
    float _factor = 1;
};

class GenericButton : public Squashing<engine::Button> {};

class GenericToggle : public Squashing<engine::Toggle> {};

/// Its image's own sprite while it is off, and `selectedSprite` while it is on.
class ImageToggle : public Squashing<engine::Toggle> {
public:
    std::shared_ptr<engine::Sprite> selectedSprite;

    static void Describe(engine::Fields<ImageToggle>& f);

private:
    const std::shared_ptr<engine::Sprite>& EnabledSprite() const override;
    void ShowState() override;
};

}  // namespace widgets
