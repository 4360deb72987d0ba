/*
 * Walks each running canvas's tree, handing group alpha, button feedback and clip rectangles down
 * from parent to child. Drawing goes parent first and children in order, projects each graphic to
 * pixels and appends it to the shared draw list. The pointer search goes through canvases and
 * children in reverse and tests a node after its children, so it meets first what was drawn last.
 * Drawing also places canvases, arranges layouts and sets the origins of anchored children on its
 * way down, so a parent must be handled before its children.
 */
#include <ranges>

#include "engine/camera/Camera.h"
#include "engine/console/Console.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiSystem.h"

// The two walks of a canvas's tree: drawing, and finding what lies under the pointer.
namespace engine {
namespace {

template <class T>
T* RunningOn(const Node& node) {
    T* component = node.Get<T>();
    return component && component->IsRunning() ? component : nullptr;
}

// A nested canvas is skipped here because the system's list of canvases brings it up as a root;
// walking it here too would draw it twice.
bool IsWalkedWithParent(const Node& child) { return child.IsActive() && !child.Get<Canvas>(); }

Rect Overlap(const Rect& a, const Rect& b) {
    // Rectangles that don't meet give a size of 0 rather than a negative one, which Project relies
    // on.
    const Vec2 low = glm::max(a.Min(), b.Min()), size = glm::max(glm::min(a.Max(), b.Max()) - low, 0.f);
    return {low.x, low.y, size.x, size.y};
}

/// Draws one canvas after another. The app's one instance keeps its memory from frame to frame.
class CanvasPainter {
public:
    void Paint(Canvas& canvas, const Camera* camera, DrawList& list) {
        const auto toPixels = canvas.WorldToPixels(camera);
        // Starts above the canvas, since the walk multiplies in the group on the canvas's own
        // node; starting at that node would count it twice.
        const float alpha = GroupState::Of(canvas.node().Parent()).alpha;
        if (!toPixels || alpha <= 0) return;
        canvas.Place();
        const Vec3 place = canvas.node().Position();
        // The camera can't be null here: a world canvas without one has already returned for want
        // of a matrix.
        if (canvas.world && camera->WorldToScreen(place).z < camera->nearPlane) return;
        list_ = &list;
        world_ = canvas.world;
        pixelsPerWorldUnit_ = world_ ? camera->PixelsPerUnit(place) : 1;
        const Inherited top{*toPixels, alpha};
        Paint(canvas.node(), ContainerRect(canvas.node()), top);
    }

private:
    struct Inherited {
        Mat4 worldToPixels;
        float alpha;
        float brightness = 1;
        std::optional<Rect> clip;
    };

    // The state is a copy, so what a node changes reaches its children but not its siblings.
    void Paint(Node& node, const Rect& rect, Inherited state) {
        if (const CanvasGroup* group = RunningOn<CanvasGroup>(node)) state.alpha *= Clamp01(group->alpha);
        if (state.alpha <= 0) return;
        if (const Button* button = RunningOn<Button>(node)) ApplyFeedback(*button, rect, state);
        for (const auto& component : node.Components()) {
            if (component->IsRunning()) PaintComponent(*component, state);
        }
        if (node.Children().empty()) return;

        // Set after the node's own components are painted, so a mask clips its children and not
        // its own graphic. Nested masks narrow the clip to their overlap.
        if (RunningOn<Mask>(node)) {
            const Rect own = node.GetOrAdd<UiRect>().ScreenRect();
            state.clip = state.clip ? Overlap(*state.clip, own) : own;
        }
        // Has to run before the children are anchored and painted, or they would be drawn where
        // they stood before.
        if (Layout* layout = RunningOn<Layout>(node)) layout->Arrange();
        for (Node* child : node.Children()) {
            if (!IsWalkedWithParent(*child)) continue;
            const UiRect* anchored = child->Get<UiRect>();
            if (anchored) child->SetOrigin(anchored->AnchorIn(rect));
            // A child without a UiRect passes its parent's rectangle on, so anchors below it still
            // resolve against that one.
            Paint(*child, anchored ? anchored->LocalRect() : rect, state);
        }
    }

    static void ApplyFeedback(const Button& button, const Rect& rect, Inherited& state) {
        const auto [scale, brightness] = button.CurrentFeedback();
        state.brightness *= brightness;
        if (scale == 1) return;
        const Vec3 middle = button.node().PointToWorld(Vec3(rect.Center(), 0));
        // Scales about the button's middle, in world space before projection. With scale 0.93 and
        // a middle at x = 100, the middle goes to 100 * 0.93 + 7 = 100 and stays put.
        state.worldToPixels *= Compose(middle * (1 - scale), kNoRotation, Vec3(scale));
    }

    void PaintComponent(Component& component, const Inherited& state) {
        if (auto* graphic = dynamic_cast<Graphic*>(&component)) {
            if (graphic->color.a > 0) PaintGraphic(*graphic, state);
        } else if (auto* particles = world_ ? nullptr : dynamic_cast<ParticleSystem*>(&component)) {
            list_->SetState(nullptr, state.clip);
            particles->EmitOnCanvas(*list_, state.worldToPixels * component.node().WorldMatrix(), state.alpha);
        }
    }

    void PaintGraphic(Graphic& graphic, const Inherited& state) {
        const Mat4& world = graphic.node().WorldMatrix();
        const float width = glm::length(Vec3(world[0])), height = glm::length(Vec3(world[1]));
        // Written as a negation so that NaN is turned away along with a zero scale.
        if (!(width * height > 0)) return;
        own_.Clear();
        // The second argument is how many pixels one local unit covers, along the more stretched
        // axis.
        graphic.Emit(own_, std::max(width, height) * pixelsPerWorldUnit_);
        for (const auto& component : graphic.node().Components()) {
            auto* effect = dynamic_cast<MeshEffect*>(component.get());
            if (effect && effect->IsRunning()) effect->Modify(own_);
        }
        // Comes after the effects, which work on local positions, and before the list is touched,
        // so an unseen graphic leaves nothing behind in it.
        if (!Project(state.worldToPixels * world, state.clip.value_or(Screen().SafeArea()))) return;

        list_->SetState(graphic.material ? &*graphic.material : nullptr, state.clip);
        const auto first = static_cast<std::uint32_t>(list_->vertices.size());
        // Alpha fades all four channels, brightness the colour alone: brightness 0.62 at alpha 0.5
        // gives (0.31, 0.31, 0.31, 0.5).
        const Vec4 fade = Vec4(Vec3(state.brightness), 1) * state.alpha;
        for (DrawList::Vertex& vertex : own_.vertices) {
            if (fade != Vec4(1)) vertex.color = glm::packUnorm4x8(glm::unpackUnorm4x8(vertex.color) * fade);
            list_->vertices.push_back(vertex);
        }
        // The graphic's indices count from its own first vertex; with 8 vertices already in the
        // list, index 2 becomes 10.
        for (const std::uint32_t index : own_.indices) list_->indices.push_back(first + index);
    }

    /// Moves the graphic's vertices into pixels; false when nothing of it can be seen.
    bool Project(const Mat4& toPixels, const Rect& view) {
        // The box starts inside out, so a graphic without vertices has no overlap and isn't drawn.
        Vec2 low = view.Max(), high = view.Min();
        for (DrawList::Vertex& vertex : own_.vertices) {
            const Vec4 point = toPixels * Vec4(vertex.position, 1);
            // One vertex at or behind the camera's plane drops the whole graphic, as dividing by
            // such a w would mirror the point or blow it up.
            if (!(point.w > 0)) return false;
            const Vec2 pixel = Vec2(point) / point.w;
            vertex.position = Vec3(pixel, 0);
            low = glm::min(low, pixel);
            high = glm::max(high, pixel);
        }
        const Rect seen = Overlap({low.x, low.y, high.x - low.x, high.y - low.y}, view);
        return seen.width > 0 && seen.height > 0;
    }

    DrawList* list_ = nullptr;
    DrawList own_;  // of the graphic being drawn
    bool world_ = false;
    float pixelsPerWorldUnit_ = 1;
};

bool Covers(const UiRect& rect, Vec2 screenPoint) {
    const auto local = rect.TryScreenToLocal(screenPoint);
    return local && rect.LocalRect().Contains(*local);
}

Node* TopmostAt(Node& node, Vec2 screenPoint, GroupState groups) {
    if (const CanvasGroup* group = node.Get<CanvasGroup>()) groups.Include(*group);
    // Only alpha and blocksRaycasts end the search; a node that isn't interactable can still be
    // hit and hides what lies behind it.
    if (groups.alpha <= 0 || !groups.blocksRaycasts) return nullptr;
    if (RunningOn<Mask>(node) && !Covers(node.GetOrAdd<UiRect>(), screenPoint)) return nullptr;
    for (Node* child : node.Children() | std::views::reverse) {
        if (Node* hit = IsWalkedWithParent(*child) ? TopmostAt(*child, screenPoint, groups) : nullptr) return hit;
    }
    const Graphic* graphic = RunningOn<Graphic>(node);
    return graphic && graphic->raycastTarget && Covers(graphic->rect(), screenPoint) ? &node : nullptr;
}

}  // namespace

Node* UiNodeAt(Vec2 screenPoint) {
    for (const Ref<Canvas>& canvas : Shared<UiSystem>().Canvases() | std::views::reverse) {
        if (!canvas->IsRunning()) continue;
        if (Node* hit = TopmostAt(canvas->node(), screenPoint, GroupState::Of(canvas->node().Parent()))) return hit;
    }
    return nullptr;
}

void EmitUi(DrawList& list, const Camera* camera) {
    for (const Ref<Canvas>& canvas : Shared<UiSystem>().Canvases()) {
        if (canvas->IsRunning()) Shared<CanvasPainter>().Paint(*canvas, camera, list);
    }
    DebugConsole().Emit(list);
    // Leaves no material or clip of the last canvas to affect what is added to the list next.
    list.SetState(nullptr, std::nullopt);
}

}  // namespace engine
