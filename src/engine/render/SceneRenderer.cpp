#include "engine/render/SceneRenderer.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/platform/Device.h"
#include "engine/render/FrameStats.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 has this many

glm::ivec2 ScreenPixels() { return glm::max(glm::ivec2(Screen().size), 1); }

bool IsSoftwareDriver() {
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                               [&](const char* known) { return name.find(known) != name.npos; });
}

RenderTarget& SizedTarget(std::optional<RenderTarget>& target, int samples) {
    if (!target || target->size != ScreenPixels()) target.emplace(ScreenPixels(), samples);
    return *target;
}

}  // namespace

class SceneRenderer::State {
public:
    const bool software = IsSoftwareDriver();

    State() {
        SharedAtlas().Reset();
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    void Draw(GLuint framebuffer, bool multisampled) {
        LastFrameStats() = {};
        const Camera* camera = Camera::Main();
        Gather(camera);
        glViewport(0, 0, ScreenPixels().x, ScreenPixels().y);
        if (camera) {
            DrawWorld(*camera, framebuffer, multisampled);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        overlay_.Paint(ui_, ScreenPixels());
    }

private:
    void Gather(const Camera* camera) {
        if (camera) visible_.Collect(*camera, WorldPainter::ViewRange(*camera));
        // An atlas that fills up starts again, which spoils what was emitted before that.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::uint32_t generation = SharedAtlas().Generation();
            if (camera) visible_.EmitQuads(*camera);
            ui_.Clear();
            EmitUi(ui_, camera);
            if (SharedAtlas().Generation() == generation) break;
        }
        atlas_.Bind(TextureUnit::Atlas);
        for (const auto& [x, y, bitmap] : SharedAtlas().TakeUploads()) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }
    }

    void DrawWorld(const Camera& camera, GLuint framebuffer, bool multisampled) {
        const auto* effects = camera.node().Get<ScreenEffects>();
        const bool hasEffects = effects && effects->IsRunning() && !effects->passes.empty();
        const GLuint resolved = multisampled || hasEffects ? SizedTarget(resolved_, 0).Id() : framebuffer;

        glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? SizedTarget(multisampled_, kSamples).Id() : resolved);
        worldQuads_.Upload(visible_.quads.vertices, visible_.quads.indices, GL_STREAM_DRAW);
        world_.Paint(visible_, worldQuads_, camera);
        if (multisampled) multisampled_->CopyTo(resolved, GL_COLOR_BUFFER_BIT | (hasEffects ? GL_DEPTH_BUFFER_BIT : 0));

        if (hasEffects) {
            DrawEffects(effects->passes, camera, framebuffer);
        } else if (multisampled) {
            resolved_->CopyTo(framebuffer, GL_COLOR_BUFFER_BIT);
        }
    }

    void DrawEffects(const std::vector<ShaderMaterial>& passes, const Camera& camera, GLuint framebuffer) {
        const Mat4 view = camera.Projection() * camera.View();
        if (viewFrame_ != Time().frame) previousView_ = viewFrame_ + 1 == Time().frame ? view_ : view;
        view_ = view;
        viewFrame_ = Time().frame;

        const RenderTarget* input = &*resolved_;
        for (std::size_t i = 0; i < passes.size(); ++i) {
            const RenderTarget* output = i + 1 < passes.size() ? &SizedTarget(between_[i % 2], 0) : nullptr;
            glBindFramebuffer(GL_FRAMEBUFFER, output ? output->Id() : framebuffer);
            input->color->Bind(TextureUnit::Frame);
            resolved_->depth->Bind(TextureUnit::Depth);
            overlay_.PaintEffect(passes[i], ScreenPixels(), camera, previousView_ * glm::inverse(view));
            input = output;
        }
    }

    std::shared_ptr<void> context_ = std::make_shared<bool>();
    Texture atlas_{GL_RGBA8, {Atlas::kWidth, Atlas::kHeight}};
    WorldPainter world_{context_};
    OverlayPainter overlay_{context_};
    GpuMesh worldQuads_ = OverlayPainter::ListBuffers(context_);
    VisibleSet visible_;
    DrawList ui_;
    std::optional<RenderTarget> multisampled_, resolved_, between_[2];
    Mat4 view_{1}, previousView_{1};
    std::int64_t viewFrame_ = -2;
};

SceneRenderer::SceneRenderer() : state_(std::make_unique<State>()) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::IsSoftware() const { return state_->software; }

void SceneRenderer::DrawToWindow() { state_->Draw(0, !state_->software); }

Picture SceneRenderer::Capture() {
    const RenderTarget target(ScreenPixels(), 0);
    state_->Draw(target.Id(), true);

    Picture picture{target.size.x, target.size.y};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
    return picture;
}

}  // namespace engine
