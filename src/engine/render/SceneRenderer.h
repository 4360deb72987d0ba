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

    /// Each window frame first does a part of the warm-up: every program compiled and drawn once in each state that
    /// a frame may use, so that no later frame waits for that. Until it is done, and while FirstUse() is not yet
    /// watching, the window shows no world. The first frame, when it is the UI alone with no material, is painted on
    /// the processor and copied to the window, so that it waits for no program.
    void DrawToWindow();
    bool IsWarm() const;
    Picture Capture();

private:
    class State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
