#pragma once

#include "engine/ui/Image.h"

namespace widgets {

/// An image in one colour, with a soft-edged band of another across it.
class GradientColorImage : public engine::Image {
public:
    static constexpr engine::Color kDefaultBack{0.96f, 0.65f, 0.13f, 1}, kDefaultFore{0.56f, 0.83f, 0.16f, 1};

    engine::Color backColor = kDefaultBack;
    engine::Color foreColor = kDefaultFore;
    float foreColorPosition = 0.5f;  // 0..1 across the image
    float foreColorWidth = 0.25f;
    float foreColorSolidifyFactor = 0;  // the share of the band that is solid

    static void Describe(engine::Fields<GradientColorImage>& f);

    void UpdateGradientMaterial();
    void Emit(engine::DrawList& list, float pixelsPerUnit) override;
};

}  // namespace widgets
