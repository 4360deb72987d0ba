/*
 * Draws an image with the "gradientBar" shader, copying the two colours and the band's shape into
 * the material before each Emit.
 */
#include "widgets/GradientColorImage.h"

namespace widgets {

void GradientColorImage::Describe(engine::Fields<GradientColorImage>& f) {
    using W = GradientColorImage;
    f.Base<engine::Image>()("backColor", &W::backColor)("foreColor", &W::foreColor);
    f("foreColorPosition", &W::foreColorPosition)("foreColorWidth", &W::foreColorWidth);
    f("foreColorSolidifyFactor", &W::foreColorSolidifyFactor);
}

void GradientColorImage::UpdateGradientMaterial() {
    // A material that is already set is kept, and just its values are written.
    if (!material) material = engine::ShaderMaterial{"gradientBar"};
    // Colours go in as red, green, blue and alpha; the band's position, width and solid share fill
    // the first three parts of one vector.
    const auto set = [this](std::string_view name, engine::Vec4 value) {
        auto found = material->values.find(name);  // spares the string that [] would allocate each frame
        if (found == material->values.end()) found = material->values.emplace(name, value).first;
        found->second = value;
    };
    set("_BackColor", {backColor.r, backColor.g, backColor.b, backColor.a});
    set("_ForeColor", {foreColor.r, foreColor.g, foreColor.b, foreColor.a});
    set("_ForeColorProperties", {foreColorPosition, foreColorWidth, foreColorSolidifyFactor, 0});
}

void GradientColorImage::Emit(engine::DrawList& list, float pixelsPerUnit) {
    // Runs ahead of the base call so that changes to the public fields, which notify nobody, show
    // in this draw.
    UpdateGradientMaterial();
    Image::Emit(list, pixelsPerUnit);
}

}  // namespace widgets
