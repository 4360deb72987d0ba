/*
 * Turns presses, moves, lifts and typing into input events, and works out where a control can be
 * tapped. The finger remembers its place and whether it is down, so presses and lifts stay paired.
 */
#include "playtest/Finger.h"

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace playtest {

void Finger::Press(engine::Vec2 position) {
    Release();
    _position = position;
    _isDown = true;
    engine::Input().Push(engine::PointerEvent{engine::PointerEvent::Action::Press, position});
}

void Finger::MoveTo(engine::Vec2 position) {
    _position = position;
    engine::Input().Push(engine::PointerEvent{engine::PointerEvent::Action::Move, position});
}

// Lifts at the last place moved to; a finger already up sends nothing.
void Finger::Release() {
    if (!std::exchange(_isDown, false)) return;
    engine::Input().Push(engine::PointerEvent{engine::PointerEvent::Action::Release, _position});
}

void Finger::Tap(engine::Vec2 position) {
    ++_tapCount;
    Press(position);
    Release();
}

void Finger::Type(std::string text) { engine::Input().Push(engine::TextEvent{std::move(text)}); }

std::optional<engine::Vec2> TapPoint(const engine::Control* control) {
    if (!control || !control->IsUsable()) return std::nullopt;
    const auto* rect = control->node().GetInChildren<engine::UiRect>();
    if (!rect) return std::nullopt;
    const engine::Vec2 point = rect->ScreenRect().Center();
    if (!engine::Screen().SafeArea().Contains(point)) return std::nullopt;
    const engine::Node* top = engine::UiNodeAt(point);
    // The topmost node may be a label inside the control, so its parents are searched; reaching
    // another control first means this one is covered.
    if (!top || top->GetInParents<engine::Control>() != control) return std::nullopt;
    return point;
}

}  // namespace playtest
