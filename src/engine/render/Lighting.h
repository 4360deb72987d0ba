#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// The sun: it shines along its node's forward.
class Light : public Component {
public:
    Color color{1, 0.96f, 0.88f};

    static void Describe(Fields<Light>& f);
    /// The running one, if any.
    static Light* Main();

    void OnEnable() override;
};

/// The sky, the haze toward the horizon and the light that fills the shade.
class Sky : public Component {
public:
    Color zenith{0.25f, 0.6f, 1};
    Color horizon{0.8f, 0.95f, 1};
    float hazeStart = 40, hazeEnd = 110;  // distance from the camera
    bool clouds = true;

    static void Describe(Fields<Sky>& f);
    /// The running one that was switched on last, if any.
    static Sky* Main();

    void OnEnable() override;
};

struct QualitySettings {
    bool shadows = true;
};

QualitySettings& Quality();

}  // namespace engine
