#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"

namespace engine {

/// Text that shrinks when it does not fit its rectangle. It takes no pointer unless told to.
class Text : public Graphic {
public:
    std::string text;
    TextStyle style;
    bool wrap = false;

    Text() { raycastTarget = false; }
    static void Describe(Fields<Text>& f);

    /// The style at the size that fits.
    TextStyle FittedStyle() const;
    void Emit(DrawList& list, float pixelsPerUnit) override;
};

}  // namespace engine
