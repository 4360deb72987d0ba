/*
 * Finds the largest tried size at which the text fits its rectangle, and draws with it.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::Describe(Fields<Text>& f) {
    f.Base<Graphic>()("text", &Text::text)("style", &Text::style)("wrap", &Text::wrap);
}

TextStyle Text::FittedStyle() const {
    constexpr float kWrappedStep = 0.92f;  // smaller text wraps into fewer lines, so it may need to shrink only a little
    constexpr int kMostSteps = 20;
    const Vec2 room = rect().LocalRect().Size();
    TextStyle fitted = style;
    for (int step = 0; step < kMostSteps; ++step) {
        const Vec2 needed = MeasureText(text, fitted, wrap ? room.x : 0);
        float scale = 1;
        for (const int axis : {0, 1}) {
            // A side without length sets no limit.
            if (room[axis] > 0 && needed[axis] > room[axis]) scale = std::min(scale, room[axis] / needed[axis]);
        }
        // Unwrapped text is scaled once and done. Wrapped text loses at most 8% a step and is
        // measured again: 40 goes to 36.8 even if twice too tall.
        fitted.size *= wrap ? std::max(scale, kWrappedStep) : scale;
        if (!wrap || scale > 0.999f) break;
    }
    return fitted;
}

void Text::Emit(DrawList& list, float pixelsPerUnit) {
    if (text.empty()) return;
    EmitText(list, text, FittedStyle(),
             {.box = rect().LocalRect(), .wrap = wrap, .pixelsPerUnit = pixelsPerUnit, .color = color});
}

}  // namespace engine
