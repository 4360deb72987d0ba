#pragma once

#include <memory>

#include "engine/render/Picture.h"

namespace engine {

/// Draws the scene through the main camera, then its full-screen effects, then the UI, at the size of Screen(). An
/// OpenGL ES 3 context must be current for as long as it lives.
class SceneRenderer {
public:
    /// Throws LoadError for a missing or faulty shader.
    SceneRenderer();
    ~SceneRenderer();

    /// The drawing is done by the processor, so edges are only smoothed in captures.
    bool IsSoftware() const;

    void DrawToWindow();
    Picture Capture();

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
