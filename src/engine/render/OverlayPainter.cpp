/*
 * Draws indexed triangles in pixel coordinates through one stream buffer, which Paint and
 * PaintEffect both refill before they draw. Named shaders come from Find, which builds a program
 * at its first use and keeps it, and Use then makes the program current and sets its uniforms.
 * Paint sets up blending through Begin every time, since PaintEffect leaves it off. WarmUp draws
 * nothing itself: it returns steps that go the same way when they are called.
 */
#include "engine/render/OverlayPainter.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

void SetScissor(const std::optional<Rect>& clip) {
    if (!clip) return glDisable(GL_SCISSOR_TEST);
    // The edges are rounded, not the size, so clips that share an edge still meet: 10.4 to 20.6
    // becomes 10 to 21, a width of 11. An inverted clip gets size 0, as glScissor rejects negative
    // sizes.
    const Vec2 min = glm::round(clip->Min()), size = glm::max(glm::round(clip->Max()) - min, 0.f);
    glEnable(GL_SCISSOR_TEST);
    glScissor(ToInt(min.x), ToInt(min.y), ToInt(size.x), ToInt(size.y));
}

}  // namespace

OverlayPainter::OverlayPainter(const std::shared_ptr<void>& context) : buffers_(ListBuffers(context)) {}

GpuMesh OverlayPainter::ListBuffers(const std::shared_ptr<void>& context) {
    using Vertex = DrawList::Vertex;
    return GpuMesh(context, sizeof(Vertex),
                   {{3, GL_FLOAT, false, offsetof(Vertex, position)},
                    {2, GL_FLOAT, false, offsetof(Vertex, uv)},
                    {2, GL_FLOAT, false, offsetof(Vertex, local)},
                    {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)}});
}

void OverlayPainter::Paint(const DrawList& list, glm::ivec2 size) {
    if (list.indices.empty()) return;
    buffers_.Upload(list.vertices, list.indices, GL_STREAM_DRAW);
    Begin();
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        // A batch ends where the next begins, and the last at the end of the indices. With 12
        // indices and batches that start at 0, 6 and 6, the second is empty and is skipped.
        const std::size_t end = i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
        if (end == batch.firstIndex) continue;
        const Program* own = batch.material ? Find(batch.material->shader, false) : nullptr;
        // Without its program a batch is drawn plain, and its material is dropped too, as the
        // values belong to the other shader.
        Use(own ? *own : plain_, own ? batch.material : nullptr, size);
        SetScissor(batch.clip);
        buffers_.Draw(batch.firstIndex, end);
    }
    // A scissor left on would also cut later clears and framebuffer copies.
    SetScissor({});
}

// Gives 11 steps: two draws of the plain program, then a build and two draws for each of the three
// materials. The steps refer to this painter and to `speck`, so both must outlive them, while
// `size` stays as it was at this call.
std::vector<std::function<void()>> OverlayPainter::WarmUp(const GpuMesh& speck, glm::ivec2 size) {
    std::vector<std::function<void()>> steps;
    const auto drawIn = [this, &speck, size](const Program* program, const ShaderMaterial* material, bool clipped) {
        if (!program) return;
        Begin();
        Use(*program, material, size);
        SetScissor(clipped ? std::optional<Rect>(Rect{}) : std::nullopt);
        speck.Draw(0, 3);
        SetScissor({});
    };
    for (const bool clipped : {false, true}) steps.emplace_back([=, this] { drawIn(&plain_, nullptr, clipped); });
    for (std::string_view shader : kMaterials) {
        // Building the program is a step of its own, so a caller that spreads the steps over
        // frames can stop between that and the first draw.
        steps.emplace_back([this, shader] { Find(std::string(shader), false); });
        for (const bool clipped : {false, true}) {
            steps.emplace_back([=, this] {
                const ShaderMaterial material{std::string(shader)};
                drawIn(Find(material.shader, false), &material, clipped);
            });
        }
    }
    return steps;
}

void OverlayPainter::PaintEffect(const ShaderMaterial& effect, glm::ivec2 size, const Camera& camera,
                                 const Mat4& toPreviousFrame) {
    const Program* program = Find(effect.shader, true);
    if (!program) program = Find("copy", true);
    if (!program) return;
    Use(*program, &effect, size);
    glUniformMatrix4fv(program->Uniform("toPreviousFrame"), 1, false, glm::value_ptr(toPreviousFrame));
    glUniform4f(program->Uniform("planes"), camera.nearPlane, camera.farPlane, 0, 0);

    fullScreen_.Clear();
    fullScreen_.AddQuad({Vec3(0), Vec3(size.x, 0, 0), Vec3(size, 0), Vec3(0, size.y, 0)}, {{0, 0}, {1, 1}}, ~0u);
    buffers_.Upload(fullScreen_.vertices, fullScreen_.indices, GL_STREAM_DRAW);
    // An effect replaces what is in the target, so its alpha must not blend with the old pixels.
    glDisable(GL_BLEND);
    buffers_.Draw(0, fullScreen_.indices.size());
}

void OverlayPainter::Begin() {
    glEnable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

const Program* OverlayPainter::Find(const std::string& shader, bool isEffect) {
    // The entry goes in before the program is built, so a failed build stays as an empty one and
    // is not tried again. The key is the name alone: `isEffect` counts only at the first lookup.
    // Map entries do not move, so the pointers returned stay valid as others are added.
    const auto [entry, isNew] = programs_.try_emplace(shader);
    std::optional<Program>& program = entry->second;
    if (isNew) {
        const std::string file = shader + ".frag";
        using Files = std::initializer_list<std::string_view>;
        log::Guard([&] {
            program.emplace("overlay.vert",
                            isEffect ? Files{"overlay.glsl", "effect.glsl", file} : Files{"overlay.glsl", file});
        });
    }
    return program ? &*program : nullptr;
}

void OverlayPainter::Use(const Program& program, const ShaderMaterial* material, glm::ivec2 size) {
    program.Use();
    // Clip space is 2 units wide: in a frame of 200 pixels, one pixel is 0.01.
    glUniform4f(program.Uniform("pixelScale"), 2.f / size.x, 2.f / size.y, 0, 0);
    if (!material) return;
    glUniform1f(program.Uniform("time"), static_cast<float>(Time().realNow));
    glUniform2f(program.Uniform("screenSize"), size.x, size.y);
    for (const auto& [name, value] : material->values) {
        glUniform4fv(program.Uniform(name.c_str()), 1, glm::value_ptr(value));
    }
    // The copy holds what the framebuffer has at this moment, including the batches painted
    // earlier, and only shaders that read it pay for it.
    if (program.Uniform("backdrop") >= 0) CopyBackdrop(size);
}

void OverlayPainter::CopyBackdrop(glm::ivec2 size) {
    if (!backdrop_ || backdrop_->size != size) backdrop_.emplace(GL_RGB8, size);
    backdrop_->Bind(TextureUnit::Backdrop);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, size.x, size.y);
}

}  // namespace engine
