/*
 * Works out where interface rectangles lie and converts between their own plane and screen pixels.
 * SettleUi brings positions up to date from the canvas downward, and the conversions call it first
 * through PlaneToPixels. Sizes are not stored: LocalRect derives them on each call, asking the
 * parents through ContainerRect where anchors are spread.
 */
#include "engine/ui/UiRect.h"

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"

namespace engine {
namespace {

// The origin is in the middle: a 1920 by 1080 screen at scale 2 gives [-480, -270, 960, 540].
std::optional<Rect> ScreenCanvasRect(const Node& node) {
    const Canvas* canvas = node.Get<Canvas>();
    if (!canvas || canvas->world) return std::nullopt;
    const Vec2 size = Screen().size / canvas->Scale();
    return Rect{-size.x / 2, -size.y / 2, size.x, size.y};
}

Layout* EnabledLayout(const Node* node) {
    Layout* layout = node ? node->Get<Layout>() : nullptr;
    return layout && layout->IsEnabled() ? layout : nullptr;
}

/// Takes (x, y, 1) of the node's own plane to pixels, after a division by the third component.
glm::mat3 PlaneToPixels(Node& node) {
    SettleUi(node);
    const Canvas* canvas = node.GetInParents<Canvas>();
    // Without a canvas, world positions count as pixels. If the canvas yields no matrix, the zero
    // one makes TryScreenToLocal return none and MapPlanePoint return (0, 0).
    const Mat4 toPixels = canvas ? canvas->WorldToPixels(Camera::Main()).value_or(Mat4(0)) : Mat4(1);
    const Mat4 m = toPixels * node.WorldMatrix();
    // Points of the plane have z = 0, so that column is dropped; w is kept for the perspective
    // division.
    return {m[0].x, m[0].y, m[0].w, m[1].x, m[1].y, m[1].w, m[3].x, m[3].y, m[3].w};
}

Vec2 MapPlanePoint(const glm::mat3& map, Vec2 point) {
    const Vec3 mapped = map * Vec3(point, 1);
    return mapped.z != 0 ? Vec2(mapped) / mapped.z : Vec2(0);
}

}  // namespace

void UiRect::Describe(Fields<UiRect>& f) {
    f("anchorMin", &UiRect::anchorMin)("anchorMax", &UiRect::anchorMax)("pivot", &UiRect::pivot)("size", &UiRect::size);
    f("anchor", &UiRect::anchor_)("stretch", &UiRect::stretch_);
}

// The short forms are cleared as they are applied, and "stretch" wins over "anchor" when both are
// given.
void UiRect::OnLoaded(const Source&) {
    if (const auto anchor = std::exchange(anchor_, std::nullopt)) anchorMin = anchorMax = *anchor;
    if (std::exchange(stretch_, false)) {
        anchorMin = Vec2(0);
        anchorMax = Vec2(1);
    }
}

void UiRect::OnEnable() { SettleUi(node()); }

// A screen canvas is the whole screen whatever its size says, and a layout that fits its content
// replaces the size. Otherwise spread anchors add their share of the parent: across a parent 400
// wide, a size of -20 gives 380, and a middle pivot puts the left edge at -190.
Rect UiRect::LocalRect() const {
    if (const auto whole = ScreenCanvasRect(node())) return *whole;
    const Layout* layout = EnabledLayout(&node());
    Vec2 extent = size;
    if (layout && layout->fitContent) {
        extent = layout->BlockSize();
    } else if (anchorMin != anchorMax && node().Parent()) {
        extent += ContainerRect(*node().Parent()).Size() * (anchorMax - anchorMin);
    }
    return {-extent.x * pivot.x, -extent.y * pivot.y, extent.x, extent.y};
}

Vec2 UiRect::AnchoredPosition() const {
    // The parent's layout may still have to place this node, so it runs before the position is
    // read.
    if (Layout* layout = EnabledLayout(node().Parent())) layout->Arrange();
    return node().LocalPosition();
}

std::optional<Vec2> UiRect::TryScreenToLocal(Vec2 screenPoint) const {
    const glm::mat3 toPixels = PlaneToPixels(node());
    // Refuses a zero, vanishing or NaN determinant, as for a plane seen edge-on.
    if (!std::isnormal(glm::determinant(toPixels))) return std::nullopt;
    const Vec3 local = glm::inverse(toPixels) * Vec3(screenPoint, 1);
    // Written as a negation so that NaN is refused too.
    if (!(local.z > 0) || !std::isfinite(local.x + local.y)) return std::nullopt;  // behind the camera, or no point
    return Vec2(local) / local.z;
}

Vec2 UiRect::ScreenToLocal(Vec2 screenPoint) const { return TryScreenToLocal(screenPoint).value_or(Vec2(0)); }

Vec2 UiRect::LocalToScreen(Vec2 localPoint) const { return MapPlanePoint(PlaneToPixels(node()), localPoint); }

Rect UiRect::ScreenRect() const {
    const glm::mat3 toPixels = PlaneToPixels(node());
    const Rect local = LocalRect();
    // All four corners are mapped, since rotation or perspective can make any of them the
    // outermost.
    Vec2 low = MapPlanePoint(toPixels, local.Min()), high = low;
    for (const Vec2 corner : {Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 point = MapPlanePoint(toPixels, local.Min() + local.Size() * corner);
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The node's own rectangle comes first, then a screen canvas, then the nearest ancestor with
// either; with none, it is empty.
Rect ContainerRect(const Node& node) {
    if (const UiRect* rect = node.Get<UiRect>()) return rect->LocalRect();
    if (const auto whole = ScreenCanvasRect(node)) return *whole;
    return node.Parent() ? ContainerRect(*node.Parent()) : Rect{};
}

// Climbs to the nearest canvas or the root and works on the way back, because a node's place
// builds on its parent's. The layout arranges before the origin is set from the anchors.
void SettleUi(Node& node) {
    if (Canvas* canvas = node.Get<Canvas>()) return canvas->Place();
    Node* parent = node.Parent();
    if (!parent) return;
    SettleUi(*parent);
    if (Layout* layout = EnabledLayout(parent)) layout->Arrange();
    if (const UiRect* rect = node.Get<UiRect>()) node.SetOrigin(rect->AnchorIn(ContainerRect(*parent)));
}

}  // namespace engine
