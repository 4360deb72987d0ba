#pragma once

#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace widgets {

/// A row of stars that fly in and fill one after another.
class StarProgressWidget : public engine::Component {
public:
    struct StarItem {
        engine::Ref<engine::Node> parentTransform;
        engine::Ref<engine::Image> fillImage;

        static void Describe(engine::Fields<StarItem>& f);
        engine::CanvasGroup& Group() const { return parentTransform->GetOrAdd<engine::CanvasGroup>(); }
    };

    std::vector<StarItem> starItems;
    bool useStartAnimation = false;
    float startAnimItemDuration = 0.2f;  // seconds of game time
    bool useFillAnimation = false;
    float fillAnimItemDuration = 0.75f;

    engine::Event<> OnPlayFinished;

    static void Describe(engine::Fields<StarProgressWidget>& f);

    void Play(int filledStarCount);
    void SetStarsFilledInstant(int filledStarCount);
    /// Also ends a running animation.
    void Reset();

    void OnCreate() override { Reset(); }

private:
    void FlyIn();
    void Fill();

    int _filledStarCount = 0;
};

}  // namespace widgets
