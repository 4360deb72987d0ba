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

    /// Happens by itself before each frame is drawn, and whenever a place is asked for.
    void Arrange();
    Vec2 BlockSize() const;

private:
    struct Row {
        std::size_t end;  // the index of the child after it
        Vec2 size;
        int count;
    };

    Row RowFrom(std::size_t first) const;
    Rect RectOf(const Node& child) const;
};

}  // namespace engine
