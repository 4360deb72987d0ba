/*
 * Keeps a scroll position counted in pages, where a whole number k means that page k fills the
 * view. A drag sets the position directly and the release may choose a new target; while nothing
 * is held, OnLateUpdate eases towards the target. It then moves the pages and brings the
 * pagination toggles in line.
 */
#include "engine/ui/ScrollSnap.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float kTurningDrag = 0.15f;  // of a page
constexpr float kOverscroll = 0.2f;    // of a page
constexpr float kSnapRate = 12;        // a second

}  // namespace

void ScrollSnap::Describe(Fields<ScrollSnap>& f) {
    f.Base<Control>()("content", &ScrollSnap::content)("pagination", &ScrollSnap::pagination);
}

int ScrollSnap::PanelCount() const { return content ? std::ranges::count_if(content->Children(), &Node::IsActive) : 0; }

void ScrollSnap::GoToPanel(int index) {
    index = std::clamp(index, 0, std::max(0, PanelCount() - 1));
    // Tells listeners only of a real change, after the target is set, so they can read the new
    // one.
    if (std::exchange(target_, index) != index) OnPanelChanged();
}

float ScrollSnap::PageOffset(Vec2 screenPoint) const {
    const UiRect& view = node().GetOrAdd<UiRect>();
    return view.ScreenToLocal(screenPoint).x / std::max(1.f, view.LocalRect().width);
}

// Position plus pointer offset stays constant during a drag: pressed at 0.3 on page 1, the grip is
// 1.3, and moving to 0.1 scrolls to 1.2.
void ScrollSnap::OnPointerDown(Vec2 position) { grip_ = scroll_ + PageOffset(position); }

void ScrollSnap::OnDrag(Vec2 position) {
    if (!grip_) return;
    scroll_ = std::clamp(*grip_ - PageOffset(position), -kOverscroll, std::max(0, PanelCount() - 1) + kOverscroll);
}

void ScrollSnap::OnPointerUp(Vec2) {
    grip_.reset();
    const float moved = scroll_ - target_;
    // Past the threshold, even a short drag turns the page: from page 1, a release at 1.2 gives
    // ceil(1.05) = 2. GoToPanel clamps what overscroll adds.
    if (std::abs(moved) > kTurningDrag) GoToPanel(ToInt(moved > 0 ? std::ceil(scroll_ - kTurningDrag) : scroll_ + kTurningDrag));
}

void ScrollSnap::OnLateUpdate() {
    if (!content) return;
    // The exponential makes the speed independent of the frame rate; at 60 frames a second each
    // step covers about 18% of what is left.
    if (!grip_) scroll_ = Lerp(scroll_, target_, 1 - std::exp(-kSnapRate * Time().realDelta));
    // Easing only approaches the target, so the last thousandth of a page is jumped.
    if (!grip_ && std::abs(scroll_ - target_) < 1e-3f) scroll_ = target_;
    PlacePages();
    if (pagination) ShowPagination();
}

void ScrollSnap::PlacePages() {
    const auto placeAt = [width = ContainerRect(node()).width](Node& moved, float pages) {
        if (moved.LocalPosition().x != pages * width) moved.SetLocalPosition(Axis::X, pages * width);
    };
    placeAt(*content, -scroll_);
    int index = 0;
    for (Node* page : content->Children()) {
        if (page->IsActive()) placeAt(*page, index++);
    }
}

void ScrollSnap::ShowPagination() {
    int index = 0;
    for (Node* child : pagination->Children()) {
        Toggle* dot = child->IsActive() ? child->Get<Toggle>() : nullptr;
        if (!dot) continue;
        // Each toggle's handler holds the index it was given. When another toggle turns up at a
        // place, that entry and all after it are dropped, and the loop subscribes them again with
        // their new indices.
        if (index >= std::ssize(dots_) || dots_[index].Get() != dot) {
            dots_.resize(index);
            dots_.emplace_back(dot);
            dot->OnClick.Resubscribe(this, [this, index] { GoToPanel(index); });
        }
        if (dot->IsOn() != (index == target_)) dot->SetOn(index == target_);
        ++index;
    }
}

}  // namespace engine
