/*
 * Offers helpers for lists and grids, and for scene nodes. The transform setters are constant
 * objects called like functions: each holds a part and an axis, and they share one call operator.
 */
#pragma once

#include <ranges>
#include <vector>

#include "engine/core/Random.h"
#include "engine/scene/Node.h"

namespace utility::Extensions {

/// These two take a list of rows.
template <class Grid>
auto GetRowCopy(const Grid& array, int row) {
    // `array[row]` is evaluated twice, so it must yield the same stored row both times, not a
    // temporary. The index is not checked.
    return std::vector(std::begin(array[row]), std::end(array[row]));
}

template <class Grid>
auto GetColumnCopy(const Grid& array, int column) {
    std::vector<std::ranges::range_value_t<std::ranges::range_value_t<Grid>>> values;
    // Rows may differ in length, but each must reach `column`.
    for (const auto& row : array) values.push_back(row[column]);
    return values;
}

template <class List>
void Shuffle(List& list) {
    // Each pass fills place n - 1 from the first n items: with four items, n is 4, 3, then 2.
    // Lists of zero or one item are left alone.
    for (int n = static_cast<int>(std::size(list)); n > 1; --n) {
        std::iter_swap(std::begin(list) + engine::Random().Int(0, n), std::begin(list) + n - 1);
    }
}

/// Without any, a box of size 0 at the origin.
engine::Bounds CalculateCumulativeBoundsByRenderer(const engine::Node& obj);
engine::Bounds CalculateCumulativeBoundsByCollider(const engine::Node& obj);

void SetParentAndResetTransform(engine::Node& transform, engine::Node* parent);
void DestroyAllChildren(engine::Node& transform);

enum class TransformPart { Position, LocalPosition, EulerAngles, LocalEulerAngles, LocalScale };

/// Replaces one component of a node's transform, and keeps the other two.
struct ComponentSetter {
    TransformPart part;
    int axis;

    void operator()(engine::Node& transform, float value) const;
};

// One use defines three setters: for Position these are SetPositionX, SetPositionY and
// SetPositionZ, with axes 0, 1 and 2. The last brace is followed by the semicolon of the use.
#define UTILITY_SETTERS(Part)                                                                                    \
    inline constexpr ComponentSetter Set##Part##X{TransformPart::Part, 0}, Set##Part##Y{TransformPart::Part, 1}, \
        Set##Part##Z {                                                                                           \
        TransformPart::Part, 2                                                                                   \
    }

UTILITY_SETTERS(Position);
UTILITY_SETTERS(LocalPosition);
UTILITY_SETTERS(EulerAngles);
UTILITY_SETTERS(LocalEulerAngles);
UTILITY_SETTERS(LocalScale);

#undef UTILITY_SETTERS

}  // namespace utility::Extensions
