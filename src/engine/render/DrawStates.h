#pragma once

#include <GLES3/gl3.h>

#include <compare>
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "engine/core/Services.h"

namespace engine {

/// The pipeline states that each program has been drawn in on the current context. A driver may build code for a
/// program at its first draw in a state that it has not met before, and software ones do so for every new mix of
/// these, which costs as much as the compile; each such first draw is noted as first-use work.
class DrawStates {
public:
    struct State {
        GLuint program = 0;
        std::uint32_t layout = 0;  // of the vertices, as GpuMesh tells them apart
        bool window = false;       // the target: the window's own, or one of ours, which are all alike
        int samples = 0;
        bool blend = false, depthTest = false, depthWrite = false, cull = false, scissor = false;

        auto operator<=>(const State&) const = default;
    };

    /// Reads the state that a draw of vertices in `layout` is about to use, and notes it when it is new.
    void Enter(std::uint32_t layout);
    /// For a new context.
    void Reset() { seen_.clear(); }
    std::size_t Count() const { return seen_.size(); }

    // For Program, which the log names by its files.
    void Name(GLuint program, std::string name) { programs_[program] = std::move(name); }
    void Forget(GLuint program);

private:
    std::string Describe(const State& state) const;

    std::set<State> seen_;
    std::map<GLuint, std::string> programs_;
};

inline DrawStates& SharedDrawStates() { return Shared<DrawStates>(); }

}  // namespace engine
