/*
 * Turns a sprite, or the atlas's white region when there is none, into triangles in the node's
 * rectangle. Emit settles the box, the amount shown and the border scale, then takes one of two
 * paths: a radial fill becomes a fan around the middle, and the rest becomes up to nine slices
 * from two SliceCuts, one per axis. Both add their vertices through ImageMesher.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <numbers>

namespace engine {
namespace {

/// Where an image is cut along one axis: from its edge to the stretched middle, and on to its other edge.
struct SliceCuts {
    std::array<float, 4> place;  // 0..1 across the image
    std::array<float, 4> share;  // 0..1 across the sprite

    // A border of 20 on a sprite 100 wide, shown 200 wide at scale 1, cuts the image at 0.1 but
    // the sprite at 0.2.
    SliceCuts(float low, float high, float spriteSize, float borderScale, float size)
        : place{0, low * borderScale / size, 1 - high * borderScale / size, 1},
          share{0, low / spriteSize, 1 - high / spriteSize, 1} {}

    void KeepOnly(float from, float to) {
        // ShareAt must read the uncut places, hence the copy. With places 0, 0.1, 0.9, 1 and
        // shares 0, 0.2, 0.8, 1, keeping 0 to 0.5 moves the last two cuts to 0.5, where the share
        // is 0.5 too.
        const SliceCuts whole = *this;
        for (int i = 0; i < 4; ++i) {
            place[i] = std::clamp(whole.place[i], from, to);
            // Cuts that stay put are skipped: with no upper border, the one at 1 would be looked
            // up in a section of no width.
            if (place[i] != whole.place[i]) share[i] = whole.ShareAt(place[i]);
        }
    }

    float ShareAt(float at) const {
        const int i = at < place[1] ? 0 : at < place[2] ? 1 : 2;
        return Lerp(share[i], share[i + 1], InverseLerp(place[i], place[i + 1], at));
    }
};

struct ImageMesher {
    DrawList& list;
    Rect box;
    AtlasRegion region;
    std::uint32_t color;

    std::uint32_t AddVertex(Vec2 place, Vec2 share) const {
        const Vec2 uv = glm::mix(region.lowerLeft, region.upperRight, share);
        list.vertices.push_back({Vec3(box.Min() + box.Size() * place, 0), uv, place, color});
        return static_cast<std::uint32_t>(list.vertices.size() - 1);
    }

    void AddSlices(const SliceCuts& across, const SliceCuts& up) const {
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 3; ++x) {
                // Absent borders and parts trimmed by a fill have cuts that coincide, and add
                // nothing.
                if (across.place[x] >= across.place[x + 1] || up.place[y] >= up.place[y + 1]) continue;
                const auto corner = [&](int i, int j) {
                    return AddVertex({across.place[i], up.place[j]}, {across.share[i], up.share[j]});
                };
                const std::uint32_t a = corner(x, y), b = corner(x + 1, y), c = corner(x + 1, y + 1), d = corner(x, y + 1);
                list.indices.insert(list.indices.end(), {a, b, c, a, c, d});
            }
        }
    }

    /// A triangle for each eighth of a turn, so that the corners are reached. Negative turns run counter-clockwise.
    void AddFan(float turns) const {
        const auto rim = [&](float eighths) {
            const float angle = std::copysign(eighths, turns) * std::numbers::pi_v<float> / 4;
            const Vec2 way(std::sin(angle), std::cos(angle));
            // Dividing by the longer component pushes the point out to the square's edge: one
            // eighth clockwise gives 1, 1, the upper right corner.
            const Vec2 place = 0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y));
            return AddVertex(place, place);
        };
        const std::uint32_t middle = AddVertex(Vec2(0.5f), Vec2(0.5f));
        const float eighths = std::abs(turns) * 8;
        std::uint32_t last = rim(0);
        for (int i = 0; i < eighths; ++i) {
            // An amount of 0.3 is 2.4 eighths: rim points at 1, 2 and 2.4, so three triangles.
            const std::uint32_t next = rim(std::min(i + 1.f, eighths));
            list.indices.insert(list.indices.end(), {middle, std::exchange(last, next), next});
        }
    }
};

Rect FittedInside(const Rect& box, Vec2 proportions) {
    const Vec2 size = proportions * std::min(box.width / proportions.x, box.height / proportions.y);
    const Vec2 corner = box.Center() - size / 2.f;
    return {corner.x, corner.y, size.x, size.y};
}

void KeepSpriteRect(ShaderMaterial& material, const AtlasRegion& region) {
    const auto found = material.values.find("_SpriteRect");
    if (found != material.values.end()) found->second = Vec4(region.lowerLeft, region.upperRight);
}

}  // namespace

void Image::Describe(Fields<Image>& f) {
    f.Base<Graphic>()("sprite", &Image::sprite)("preserveAspect", &Image::preserveAspect)("fill", &Image::fill);
    f("fillReversed", &Image::fillReversed)("fillAmount", &Image::fillAmount);
}

Vec2 Image::NativeSize() const { return sprite ? sprite->size : Vec2(100); }

void Image::SetNativeSize() {
    if (!sprite) return;
    UiRect& own = rect();
    // Anchors at 0 and 1 with a pivot of 0.5 both become 0.5.
    own.anchorMin = own.anchorMax = glm::mix(own.anchorMin, own.anchorMax, own.pivot);
    own.size = sprite->size;
}

void Image::Emit(DrawList& list, float pixelsPerUnit) {
    const Vec2 native = NativeSize();
    const Rect box = sprite && preserveAspect ? FittedInside(rect().LocalRect(), native) : rect().LocalRect();
    const float amount = fill == Fill::None ? 1 : Clamp01(fillAmount);
    if (box.width <= 0 || box.height <= 0 || amount <= 0) return;

    // Borders that do not fit shrink alike on both axes, so that round corners stay round.
    const Vec4 border = sprite && fill != Fill::Radial ? sprite->border : Vec4(0);
    // The floor avoids dividing by zero on an axis without borders. Borders of 40 and 40 in a box
    // 60 wide give 0.75, which then scales the other axis's borders too.
    const Vec2 room = box.Size() / glm::max(Vec2(border.x + border.z, border.y + border.w), 1e-3f);
    const float borderScale = std::min({1.f, room.x, room.y});
    const float shownScale = border != Vec4(0) ? borderScale : std::max(box.width / native.x, box.height / native.y);
    const AtlasRegion region = sprite ? sprite->Region(native.y * shownScale * pixelsPerUnit) : SharedAtlas().White();
    if (material) KeepSpriteRect(*material, region);

    const ImageMesher mesher{list, box, region, DrawList::Premultiplied(color)};
    if (fill == Fill::Radial) return mesher.AddFan(fillReversed ? -amount : amount);
    // Both axes are cut for the whole box before a fill trims one: an amount of 0.3 keeps 0 to
    // 0.3, or 0.7 to 1 when reversed.
    SliceCuts across(border.x, border.z, native.x, borderScale, box.width);
    SliceCuts up(border.y, border.w, native.y, borderScale, box.height);
    (fill == Fill::Vertical ? up : across).KeepOnly(fillReversed ? 1 - amount : 0, fillReversed ? 1 : amount);
    mesher.AddSlices(across, up);
}

}  // namespace engine
