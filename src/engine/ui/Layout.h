#pragma once

#include "engine/ui/UiRect.h"

namespace engine {

/// Places the active children, at their own sizes, in rows of `columns`: 0 is one row, 1 one column.
class Layout : public Component {
public:
    int columns = 0;
    Vec2 spacing{0};
    Vec2 alignment{0.5f};     // where the block stands in the rectangle; (0, 1) is the top left
    bool fitContent = false;  // the rectangle takes the block's size

    static void Describe(Fields<Layout>& f);

    /// Happens by itself before each frame is drawn.
    void Arrange();
};

}  // namespace engine
