/*
 * Routes pointer input to UI controls. The app's input event reaches OnInput, which settles the
 * layout after a change of screen size, feeds the console, then calls Press, Drag or Release.
 * Press picks holder_, which gets the pointer events, and scroller_, the nearest control that
 * wants drags. The scroller waits until the pointer has moved past the threshold and then replaces
 * the holder. Release empties both and decides whether the gesture was a click.
 */
#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/scene/App.h"

namespace engine {
namespace {

constexpr float kDragThreshold = 0.025f;  // of the screen's shorter side

// Climbs from the node itself towards the root and stops at the first match; a null node gives
// null.
Control* NearestControl(const Node* node, bool forDrag) {
    for (; node; node = node->Parent()) {
        Control* control = node->Get<Control>();
        if (control && control->IsRunning() && (!forDrag || control->WantsDrags())) return control;
    }
    return nullptr;
}

Control* IfUsable(Control* control) { return control && control->IsUsable() ? control : nullptr; }

}  // namespace

UiSystem::UiSystem() {
    DebugConsole();  // keeps the log from the start
    App::Current().OnInput.Subscribe(this, &UiSystem::OnInput);
}

const std::vector<Ref<Canvas>>& UiSystem::Canvases() {
    // Null entries must go before the sort, whose key reads through each canvas.
    std::erase(canvases_, nullptr);
    // False sorts before true, so world canvases come first, then the others, each group by rising
    // sortOrder. The stable sort keeps equal canvases in the order they were added.
    const auto layer = [](const Ref<Canvas>& canvas) { return std::pair(!canvas->world, canvas->sortOrder); };
    if (!std::ranges::is_sorted(canvases_, {}, layer)) std::ranges::stable_sort(canvases_, {}, layer);
    return canvases_;
}

void UiSystem::OnInput() {
    if (std::exchange(settledSize_, Screen().size) != Screen().size) SettleAll();
    log::Guard([] { DebugConsole().TakeInput(); });
    log::Guard([this] {
        const InputState& input = Input();
        if (input.pressed) {
            Press(input.pointer);
        } else if (!input.held) {
            // Runs on each event while the pointer is up; without a holder it does nothing.
            Release(input.pointer, input.released);
        } else if (input.pointer != lastAt_) {
            Drag(input.pointer);
        }
    });
}

void UiSystem::SettleAll() {
    for (const Ref<Canvas>& canvas : Canvases()) {
        canvas->node().Visit(Search::Active, [](Node& node) {
            SettleUi(node);
            return true;
        });
    }
}

void UiSystem::Press(Vec2 position) {
    Release(position, false);  // in case the last release never came
    pressedAt_ = lastAt_ = position;
    const Node* hit = UiNodeAt(position);
    // Usability is tested after the nearest control is found, so an unusable button swallows the
    // press instead of passing it to a control behind it.
    holder_ = IfUsable(NearestControl(hit, false));
    scroller_ = IfUsable(NearestControl(hit, true));
    if (holder_) holder_->OnPointerDown(position);
}

void UiSystem::Drag(Vec2 position) {
    lastAt_ = position;
    // On a 1080 by 1920 screen the threshold is 0.025 * 1080 = 27.
    const float threshold = kDragThreshold * std::min(Screen().size.x, Screen().size.y);
    if (scroller_ && scroller_ != holder_ && glm::distance(position, pressedAt_) > threshold) {
        // The loser gets its pointer-up but no click. The scroller then gets its pointer-down at
        // the original press point, so its drag covers the whole distance moved so far.
        if (const Ref<Control> loser = std::exchange(holder_, scroller_)) loser->OnPointerUp(position);
        if (holder_) holder_->OnPointerDown(pressedAt_);
    }
    if (holder_ && holder_->IsUsable()) holder_->OnDrag(position);
}

void UiSystem::Release(Vec2 position, bool mayClick) {
    scroller_ = nullptr;
    // Emptied before the callbacks run, so a Release made from inside one finds no holder.
    const Ref<Control> control = std::exchange(holder_, nullptr);
    if (!control) return;
    // Decided before OnPointerUp, which may change what lies under the pointer. The control is
    // tested again afterwards, since that call may have removed it.
    const bool clicked = mayClick && IfUsable(NearestControl(UiNodeAt(position), false)) == control.Get();
    control->OnPointerUp(position);
    if (clicked && control) control->OnPointerClick();
}

}  // namespace engine
