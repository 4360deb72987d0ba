/*
 * Paints layers onto a raster, in premultiplied colour with row 0 at the bottom. Shapes are
 * evaluated pixel by pixel: the pixel's centre is taken back into the shape's own space, its
 * distance to the edge becomes coverage, and the coloured result is blended. Pictures and groups
 * are first painted on a sheet of the target's size, then tinted, outlined and blended. Both ways
 * end in BlendLayer, which alone handles erasing and clipping. SpriteLayer::Paint chooses between
 * them and calls itself through groups.
 */
#include <algorithm>

#include "engine/render/Model.h"
#include "engine/ui/Font.h"
#include "engine/ui/Portrait.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteLayer.h"

namespace engine {
namespace {

using LayerKind = SpriteLayer::Kind;

// Distances are to a shape's edge, and negative inside it.

float DistanceToBox(const Rect& box, float round, Vec2 point) {
    round = std::min({round, box.width / 2, box.height / 2});
    const Vec2 beyond = glm::abs(point - box.Center()) - box.Size() / 2.f + round;
    return glm::length(glm::max(beyond, 0.f)) + std::min(std::max(beyond.x, beyond.y), 0.f) - round;
}

/// Exact for a circle, and near enough close to the edge of any other.
float DistanceToEllipse(const Rect& box, Vec2 point) {
    const Vec2 radii = box.Size() / 2.f, unit = (point - box.Center()) / radii;
    const float reach = glm::length(unit), slope = glm::length(unit / radii);
    // For a circle of radius 10 and a point 15 from its middle, reach is 1.5 and slope 0.15, which
    // gives 5. At the very middle slope is 0 and cannot divide, so the shorter radius is returned.
    return slope > 0 ? reach * (reach - 1) / slope : -std::min(radii.x, radii.y);
}

// Keeps the smallest squared distance to any edge and takes one root at the end. Insideness is
// found by counting edges crossed to the right of the point, so where a polygon overlaps itself an
// even count is outside.
float DistanceToPath(const std::vector<Vec2>& points, bool closed, Vec2 point) {
    float nearest = std::numeric_limits<float>::max();
    bool inside = false;
    // A closed path begins with the edge from its last point to its first. An open one begins with
    // an edge of no length, for which the floor of 1e-9 below prevents 0 / 0.
    Vec2 from = closed ? points.back() : points.front();
    for (const Vec2 to : points) {
        const Vec2 edge = to - from, offset = point - from;
        const Vec2 gap = offset - edge * Clamp01(glm::dot(offset, edge) / std::max(glm::dot(edge, edge), 1e-9f));
        nearest = std::min(nearest, glm::dot(gap, gap));
        // The first test also ensures that edge.y is not 0 when it divides.
        if ((from.y > point.y) != (to.y > point.y) && offset.x < edge.x * offset.y / edge.y) inside = !inside;
        from = to;
    }
    return closed && inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

float DistanceToShape(const SpriteLayer& layer, Vec2 point) {
    if (layer.kind == LayerKind::Box) return DistanceToBox(layer.box, layer.round, point);
    if (layer.kind == LayerKind::Ellipse) return DistanceToEllipse(layer.box, point);
    // Subtracting the radius moves the edge outward, which thickens a line and rounds a polygon's
    // corners.
    return DistanceToPath(layer.points, layer.kind == LayerKind::Polygon, point) - layer.round;
}

// The point is in the layer's own space, so the fade turns with a rotated shape. "bottom" is full
// at the lower edge of the box; "outer" goes on top of that and is full from the ellipse that
// touches the box's sides.
Vec4 LayerFill(const SpriteLayer& layer, Vec2 point) {
    Vec4 fill = Premultiply(layer.color);
    if (!layer.bottom && !layer.outer) return fill;
    const Vec2 share = (point - layer.box.Min()) / layer.box.Size();
    if (layer.bottom) fill = glm::mix(Premultiply(*layer.bottom), fill, Clamp01(share.y));
    if (layer.outer) fill = glm::mix(fill, Premultiply(*layer.outer), Clamp01(glm::length(share * 2.f - 1.f)));
    return fill;
}

// With "inside", the pixel's alpha stays as it was: a * p + p * (1 - a) = p. "erase" uses only the
// paint's alpha and takes precedence.
void BlendLayer(const SpriteLayer& layer, Vec4 paint, Vec4& pixel) {
    pixel = layer.erase ? pixel * (1 - paint.a) : (layer.inside ? paint * pixel.a : paint) + pixel * (1 - paint.a);
}

// The matrix is given column by column; the last column shifts the turned centre back to where it
// was.
glm::mat3 TurnAbout(Vec2 center, float degrees) {
    const float c = std::cos(glm::radians(degrees)), s = std::sin(glm::radians(degrees));
    return {c, s, 0, -s, c, 0, center.x - c * center.x + s * center.y, center.y - s * center.x - c * center.y, 1};
}

/// `place` takes the shape's own measures to the sprite's, and `scale` those to pixels.
void PaintShape(const SpriteLayer& layer, const glm::mat3& place, Vec2 scale, Raster& target) {
    // The edge is at least one pixel soft, which smooths it even without blur.
    const float softness = std::max(layer.blur, 1 / scale.y), reach = layer.stroke + softness;
    // The bounds start inside out, so the first corner sets both. All four corners are needed
    // because `place` may turn the box.
    Vec2 low = target.Size(), high(0);
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 at = place * Vec3(layer.box.Min() + layer.box.Size() * corner, 1);
        low = glm::min(low, (at - reach) * scale);
        // One more pixel, because the conversion to whole numbers cuts off the fraction and the
        // end is exclusive.
        high = glm::max(high, (at + reach) * scale + 1.f);
    }
    const glm::ivec2 first = glm::max(low, 0.f), end = glm::min(high, target.Size());
    const glm::mat3 toShape = glm::inverse(place);
    const Vec4 strokeColor = layer.stroke > 0 ? Premultiply(layer.strokeColor) : Vec4(0);
    // Half at the edge itself, and 0 from half the softness outward. Blur bends the ramp into an
    // S-curve: a share of 0.25 becomes about 0.16.
    const auto coverage = [&](float distance) {
        const float share = Clamp01(0.5f - distance / softness);
        return layer.blur > 0 ? share * share * (3 - 2 * share) : share;
    };
    const auto paintRows = [&](int fromRow, int endRow) {
        for (int y = fromRow; y < endRow; ++y) {
            for (int x = first.x; x < end.x; ++x) {
                const Vec2 point = toShape * Vec3((Vec2(x, y) + 0.5f) / scale, 1);
                const float distance = DistanceToShape(layer, point);
                if (distance > reach) {
                    // The pixels that follow are as empty; an ellipse's distance is too rough to rely on for that.
                    if (layer.kind != LayerKind::Ellipse) x += static_cast<int>((distance - reach) * scale.x);
                    continue;
                }
                // The rim is what the shape grown by the stroke covers beyond the body. The two
                // shares add up to at most 1, so no gap shows between fill and line.
                const float body = coverage(distance), rim = coverage(distance - layer.stroke) - body;
                BlendLayer(layer, LayerFill(layer, point) * body + strokeColor * rim, target.At(x, y));
            }
        }
    };
    // The cost of a row counts the points, since each pixel measures its distance to every edge of
    // a path.
    PaintInBands(first.y, end.y, static_cast<long>(std::max(end.x - first.x, 0)) * (layer.points.size() + 1),
                 paintRows);
}

// `room` is in pixels. A nested sprite keeps its proportions: 100 by 50 in a room of 60 by 60 is
// painted 60 by 30. Groups must not come here, as what is left at the end is taken for a sprite.
Raster PaintSubject(const SpriteLayer& layer, Vec2 room) {
    if (layer.kind == LayerKind::Text) return PaintText(layer.text, room, layer.font.get());
    if (layer.kind == LayerKind::Png) return layer.png.Fitted(room);
    if (layer.kind == LayerKind::Model) return PaintPortrait(*layer.model->GetMesh(), layer.turn, layer.crop, room);
    const Vec2 size = layer.sprite->size * std::min(room.x / layer.sprite->size.x, room.y / layer.sprite->size.y);
    return layer.sprite->Paint(std::max(1, ToInt(size.x + 0.5f)), std::max(1, ToInt(size.y + 0.5f)));
}

void PaintPicture(const SpriteLayer& layer, Vec2 spriteSize, Raster& target) {
    const Vec2 scale = target.Size() / spriteSize;
    Raster sheet(target.width, target.height);
    if (layer.kind == LayerKind::Group) {
        // The inner layers blend on the group's own sheet, so their "erase" and "inside" act
        // within the group and leave the target below untouched.
        for (const SpriteLayer& inner : layer.layers) inner.Paint(sheet, spriteSize);
    } else {
        const Raster subject = PaintSubject(layer, glm::clamp(layer.box.Size() * scale, 1.f, 2048.f));
        const glm::ivec2 corner = glm::round(layer.box.Center() * scale - subject.Size() / 2.f);
        sheet.Draw(subject, corner.x, corner.y);
    }
    const Raster outline = layer.stroke > 0 ? sheet.Grown(layer.stroke * scale.y) : Raster();
    for (int y = 0; y < target.height; ++y) {
        for (int x = 0; x < target.width; ++x) {
            Vec4 paint = layer.flat ? Vec4(sheet.At(x, y).a) : sheet.At(x, y);
            // Multiplying by the default white leaves the picture as it is. With "flat" the
            // sheet's alpha stands in all channels, so only the layer's colour shows.
            if (paint.a > 0) paint *= LayerFill(layer, (Vec2(x, y) + 0.5f) / scale);
            if (layer.stroke > 0) paint = Over(paint, Premultiply(layer.strokeColor) * outline.At(x, y).a);
            if (paint.a > 0) BlendLayer(layer, paint, target.At(x, y));
        }
    }
}

}  // namespace

void SpriteLayer::Paint(Raster& target, Vec2 spriteSize) const {
    const bool isShape = kind == Kind::Box || kind == Kind::Ellipse || !points.empty();
    if (!isShape) return PaintPicture(*this, spriteSize, target);
    // The right-hand turn applies first: the shape turns about its own middle, then around the
    // sprite's. A ring of 4 places copies at 0, 90, 180 and 270 degrees; a count below 1 paints
    // nothing.
    for (int copy = 0; copy < ring; ++copy) {
        const glm::mat3 place = TurnAbout(spriteSize / 2.f, 360.f * copy / ring) * TurnAbout(box.Center(), rotate);
        PaintShape(*this, place, target.Size() / spriteSize, target);
    }
}

}  // namespace engine
