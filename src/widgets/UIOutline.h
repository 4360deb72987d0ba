#pragma once

#include "engine/ui/Graphic.h"

namespace widgets {

/// Draws four black copies of the graphic on its node behind it, each moved diagonally.
class UIOutline : public engine::MeshEffect {
public:
    static constexpr float kMaxEffectDistance = 600;

    bool useGraphicAlpha = true;

    static void Describe(engine::Fields<UIOutline>& f);
    void OnLoaded(const engine::Source&) { SetEffectDistance(_effectDistance); }

    engine::Vec2 EffectDistance() const { return _effectDistance; }
    void SetEffectDistance(engine::Vec2 distance);

    void Modify(engine::DrawList& list) override;

private:
    engine::Vec2 _effectDistance{1, -1};
};

}  // namespace widgets
