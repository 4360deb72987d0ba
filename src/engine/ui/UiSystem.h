#pragma once

#include <vector>

#include "engine/ui/Canvas.h"
#include "engine/ui/Control.h"

namespace engine {

/// The app's list of canvases, and the one place that hands the pointer to their controls.
class UiSystem : public Object {
public:
    UiSystem();

    void Add(Canvas& canvas) { canvases_.emplace_back(canvas); }
    /// From the bottom up, whether they run or not.
    const std::vector<Ref<Canvas>>& Canvases();

private:
    void OnInput();
    void SettleAll();
    void Press(Vec2 position);
    void Drag(Vec2 position);
    void Release(Vec2 position, bool mayClick);

    std::vector<Ref<Canvas>> canvases_;
    Vec2 settledSize_{0};
    Ref<Control> holder_;  // has the pointer
    Ref<Control> scroller_;  // takes it over once it is dragged
    Vec2 pressedAt_{0}, lastAt_{0};
};

}  // namespace engine
