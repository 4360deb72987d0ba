/*
 * Measures the active children row by row, then places them from the top left of the resulting
 * block, which stands in the container as the alignment says. BlockSize and Arrange both step
 * through RowFrom from child 0, so the measured rows are the ones that get placed.
 */
#include "engine/ui/Layout.h"

namespace engine {

void Layout::Describe(Fields<Layout>& f) {
    f("columns", &Layout::columns)("spacing", &Layout::spacing)("alignment", &Layout::alignment);
    f("fitContent", &Layout::fitContent);
}

Rect Layout::RectOf(const Node& child) const {
    const UiRect* rect = child.Get<UiRect>();
    if (!rect) return {};
    if (!fitContent || rect->anchorMin == rect->anchorMax) return rect->LocalRect();
    // The span of a stretched child depends on the size that is being worked out.
    return {-rect->size.x * rect->pivot.x, -rect->size.y * rect->pivot.y, rect->size.x, rect->size.y};
}

// Inactive children are passed over without counting. With 2 columns and the children A, a hidden
// one, B and C, the first row ends at index 3 and the second at 4. A count of 0 means that no
// active child is left, which ends the callers' loops.
Layout::Row Layout::RowFrom(std::size_t first) const {
    const auto& children = node().Children();
    Row row{first, Vec2(0), 0};
    for (; row.end < children.size() && (columns <= 0 || row.count < columns); ++row.end) {
        if (!children[row.end]->IsActive()) continue;
        const Rect rect = RectOf(*children[row.end]);
        row.size = {row.size.x + (row.count++ ? spacing.x : 0) + rect.width, std::max(row.size.y, rect.height)};
    }
    return row;
}

Vec2 Layout::BlockSize() const {
    Vec2 size(0);
    int rows = 0;
    for (Row row = RowFrom(0); row.count > 0; row = RowFrom(row.end)) {
        size = {std::max(size.x, row.size.x), size.y + (rows++ ? spacing.y : 0) + row.size.y};
    }
    return size;
}

void Layout::Arrange() {
    const Vec2 block = BlockSize();
    // Must come before the container's rectangle is read, so that the children are placed in the
    // new size.
    if (UiRect* own = fitContent ? node().Get<UiRect>() : nullptr) own->size = block;
    const Rect area = ContainerRect(node());
    const Vec2 corner = area.Min() + (area.Size() - block) * alignment;
    Vec2 pen(0, corner.y + block.y);
    std::size_t index = 0;
    for (Row row = RowFrom(0); row.count > 0; row = RowFrom(row.end)) {
        pen.x = corner.x;
        for (; index < row.end; ++index) {
            Node& child = *node().Children()[index];
            if (!child.IsActive()) continue;
            const Rect rect = RectOf(child);
            const UiRect* anchored = child.Get<UiRect>();
            // Centres the child in the row's height: one 20 high in a row of 40 has its bottom 30
            // below the pen, with 10 free on either side. Only a single column also aligns each
            // child across the block.
            const Vec2 indent(columns == 1 ? (block.x - rect.width) * alignment.x : 0, -(row.size.y + rect.height) / 2);
            const Vec2 position = pen + indent - rect.Min() - (anchored ? anchored->AnchorIn(area) : Vec2(0));
            if (position != Vec2(child.LocalPosition())) child.SetLocalPosition(Vec3(position, 0));
            pen.x += rect.width + spacing.x;
        }
        pen.y -= row.size.y + spacing.y;
    }
}

}  // namespace engine
