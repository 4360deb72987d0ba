#pragma once

#include <memory>

#include "engine/scene/Node.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace game {

/// A picture that fills up over its silhouette.
class UnlockProgressUI : public engine::Component {
public:
    engine::Ref<engine::Image> fillImage, bckground;
    engine::Ref<engine::Image> barImage;     // optional; fills along with the picture
    engine::Ref<engine::Text> progressText;  // optional
    bool useTimedFill = false;
    float timedFillSpeed = 1;  // fills a second
    engine::Event<> OnTimedFillFinished;

    static void Describe(engine::Fields<UnlockProgressUI>& f);

    void OnCreate() override;
    void OnLateUpdate() override;

    void SetSprite(std::shared_ptr<engine::Sprite> sprite, std::shared_ptr<engine::Sprite> background);
    /// A timed fill reports its end even when it has no way to go.
    void SetFill(float fillAmount, bool instant);
    void UpdateFill(float fillAmount);
    float FillAmount() const;

private:
    std::optional<float> _target;  // of the running timed fill
};

}  // namespace game
