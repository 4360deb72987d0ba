/*
 * Remembers each distinct mix of program, target, vertex layout and switches that draws have used,
 * and logs a mix the first time it appears. Enter asks OpenGL for the live state, so it must run
 * once everything for the draw is set.
 */
#include "engine/render/DrawStates.h"

#include <fmt/format.h>

#include <iterator>

#include "engine/core/FirstUse.h"

namespace engine {

void DrawStates::Enter(std::uint32_t layout) {
    State state{.layout = layout};
    GLint value = 0;
    glGetIntegerv(GL_CURRENT_PROGRAM, &value);
    state.program = static_cast<GLuint>(value);
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &value);
    // Framebuffer 0 is the window's own.
    state.window = value == 0;
    glGetIntegerv(GL_SAMPLES, &state.samples);
    GLboolean depthWrite = GL_FALSE;
    glGetBooleanv(GL_DEPTH_WRITEMASK, &depthWrite);
    state.depthWrite = depthWrite == GL_TRUE;
    state.blend = glIsEnabled(GL_BLEND);
    state.depthTest = glIsEnabled(GL_DEPTH_TEST);
    state.cull = glIsEnabled(GL_CULL_FACE);
    state.scissor = glIsEnabled(GL_SCISSOR_TEST);
    // The insert succeeds only for a new mix, so the text is built once for each.
    if (seen_.insert(state).second) FirstUse().Note("program state", "{}", Describe(state));
}

void DrawStates::Forget(GLuint program) {
    programs_.erase(program);
    // OpenGL may give a deleted program's number to a new one, whose first draws would then pass
    // as already seen.
    std::erase_if(seen_, [&](const State& state) { return state.program == program; });
}

// Gives, for example, "program 7 into a target of 4 samples, vertices 0000abcd, blended" for a
// program without a name.
std::string DrawStates::Describe(const State& state) const {
    const auto name = programs_.find(state.program);
    std::string text = name == programs_.end() ? fmt::format("program {}", state.program) : name->second;
    fmt::format_to(std::back_inserter(text), " into {}", state.window ? "the window" : "a target");
    if (state.samples > 0) fmt::format_to(std::back_inserter(text), " of {} samples", state.samples);
    fmt::format_to(std::back_inserter(text), ", vertices {:08x}", state.layout);
    for (const auto& [on, what] : {std::pair{state.blend, "blended"},
                                   {state.depthTest, "depth tested"},
                                   {state.depthWrite, "depth written"},
                                   {state.cull, "culled"},
                                   {state.scissor, "scissored"}}) {
        if (on) fmt::format_to(std::back_inserter(text), ", {}", what);
    }
    return text;
}

}  // namespace engine
