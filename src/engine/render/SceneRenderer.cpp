#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <chrono>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/core/FirstUse.h"
#include "engine/core/FramePhases.h"
#include "engine/platform/Device.h"
#include "engine/render/CpuPainter.h"
#include "engine/render/DrawStates.h"
#include "engine/render/FrameStats.h"
#include "engine/render/OverlayPainter.h"
#include "engine/render/ScreenEffects.h"
#include "engine/render/WorldPainter.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

constexpr int kSamples = 4;  // every OpenGL ES 3 has this many
constexpr std::chrono::milliseconds kWarmUpPerFrame{8};
constexpr double kUsualUpdateSeconds = 0.001;  // a frame's update takes a few tenths of a millisecond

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

bool IsPlain(const DrawList& list) {
    return std::ranges::none_of(list.batches, [](const DrawList::Batch& batch) { return batch.material; });
}

/// What drawing through the GPU needs: made by the first frame that does, since the first frame shown is painted
/// without it.
struct Gpu {
    explicit Gpu(const std::shared_ptr<void>& context)
        : world(context),
          overlay(context),
          worldQuads(OverlayPainter::ListBuffers(context)),
          speck(OverlayPainter::ListBuffers(context)) {
        DrawList three;
        three.vertices.resize(3);
        three.indices = {0, 1, 2};
        speck.Upload(three.vertices, three.indices, GL_STATIC_DRAW);
    }

    Texture atlas{GL_RGBA8, {Atlas::kWidth, Atlas::kHeight}};
    WorldPainter world;
    OverlayPainter overlay;
    GpuMesh worldQuads;
    GpuMesh speck;  // three vertices in one place
};

}  // namespace

class SceneRenderer::State {
public:
    const bool software = IsSoftwareDriver();

    State() {
        SharedAtlas().Reset();
        SharedDrawStates().Reset();
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDisable(GL_DITHER);
    }

    bool IsWarm() const { return warmed_ == warmUp_.size() && !warmUp_.empty(); }

    /// `toWindow`: a frame that is shown, which may leave the world out while it warms up during loading.
    void Draw(GLuint framebuffer, bool multisampled, bool toWindow) {
        // Until the loading screen is done, it hides the world; the world waits for its programs rather than have
        // a frame compile them, from the frame after the one that finished the warm-up.
        const bool showWorld = !toWindow || IsWarm() || FirstUse().watching;
        const bool isFirstShown = toWindow && framesShown_ == 0;
        // The first frame shown is the loading screen as soon as it can be; the warm-up starts behind it.
        if (toWindow && framesShown_++ > 0) WarmUp(framebuffer, multisampled);
        LastFrameStats() = {};  // the warm-up's draws cover no pixels, and do not count
        const Camera* camera = Camera::Main();
        // The first picture is the one the player waits for with nothing on the screen, so no text or small picture
        // in it is left blank for want of time. A large one still shows a smaller painting until its own comes:
        // waiting for those would hold the first picture up by about 20 ms.
        const auto gathering = std::chrono::steady_clock::now();
        Gather(camera, isFirstShown ? std::numeric_limits<double>::infinity() : PaintingSeconds());
        LastFramePhases().gather = FramePhases::Since(gathering);
        // With no shader code cached, a driver that draws on the processor takes tens of milliseconds over the first
        // draw through a program, so the first frame is painted here and only copied to the window. A material's
        // look needs its program, and has that frame drawn as the rest are.
        if (isFirstShown && !(camera && showWorld) && IsPlain(ui_)) return ShowPaintedOnCpu(framebuffer);

        Gpu& gpu = MadeGpu();
        gpu.atlas.Bind(TextureUnit::Atlas);
        for (const auto& [x, y, bitmap] : std::exchange(uploads_, {})) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }
        glViewport(0, 0, ScreenPixels().x, ScreenPixels().y);
        if (camera && showWorld) {
            DrawWorld(*camera, framebuffer, multisampled);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
        } else {
            if (camera) gpu.world.Upload(visible_);
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClearColor(0, 0, 0, 1);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        gpu.overlay.Paint(ui_, ScreenPixels());
    }

private:
    /// Works through the warm-up for a part of the frame. It draws into the targets that the frame draws into, since
    /// a driver's code is for the target's format as well.
    void WarmUp(GLuint framebuffer, bool multisampled) {
        if (warmUp_.empty()) {
            Gpu& gpu = MadeGpu();
            for (auto& step : gpu.overlay.WarmUp(gpu.speck, ScreenPixels()))
                warmUp_.push_back({false, std::move(step)});
            for (auto& step : gpu.world.WarmUp(gpu.speck)) warmUp_.push_back({true, std::move(step)});
        }
        const auto start = std::chrono::steady_clock::now();
        while (warmed_ < warmUp_.size()) {
            const auto& [inWorld, step] = warmUp_[warmed_++];
            const GLuint target = inWorld && multisampled ? SizedTarget(multisampled_, kSamples).Id() : framebuffer;
            glBindFramebuffer(GL_FRAMEBUFFER, target);
            step();
            if (std::chrono::steady_clock::now() - start > kWarmUpPerFrame) break;
        }
        if (IsWarm() && !compilerReleased_) {
            // Every program the game uses is compiled: the compiler's own library of functions (about 6 MB in the
            // software driver) can go. A program compiled later still works, and brings the compiler back.
            glReleaseShaderCompiler();
            compilerReleased_ = true;
        }
    }

    /// A frame whose update took long, as one that builds a level does, gives up what it took past a usual update from
    /// its time for painting, and leaves the pictures that this time does not cover to the workers.
    static double PaintingSeconds() {
        const double overUpdate = std::max(0.0, LastFramePhases().update / 1000 - kUsualUpdateSeconds);
        return std::max(0.0, SharedAtlas().paintingSeconds - overUpdate);
    }

    /// With `paintingSeconds` of the frame's time for painting small pictures in place of the atlas's own.
    void Gather(const Camera* camera, double paintingSeconds) {
        const double budget = std::exchange(SharedAtlas().paintingSeconds, paintingSeconds);
        GatherFrame(camera);
        SharedAtlas().paintingSeconds = budget;
    }

    void GatherFrame(const Camera* camera) {
        if (camera) visible_.Collect(*camera, WorldPainter::ViewRange(*camera));
        // An atlas that fills up starts again, which spoils what was emitted before that.
        for (int attempt = 0; attempt < 2; ++attempt) {
            const std::uint32_t generation = SharedAtlas().Generation();
            if (camera) visible_.EmitQuads(*camera);
            ui_.Clear();
            EmitUi(ui_, camera);
            if (SharedAtlas().Generation() == generation) break;
        }
        // Kept for the atlas texture until there is one.
        for (Atlas::Upload& upload : SharedAtlas().TakeUploads()) uploads_.push_back(std::move(upload));
    }

    Gpu& MadeGpu() {
        if (!gpu_) gpu_.emplace(context_);
        return *gpu_;
    }

    void ShowPaintedOnCpu(GLuint framebuffer) {
        const std::vector<std::uint32_t> pixels = PaintOnCpu(ui_, ScreenPixels(), AtlasPixels(uploads_));
        ShowPixels(pixels, ScreenPixels(), framebuffer);
    }

    void DrawWorld(const Camera& camera, GLuint framebuffer, bool multisampled) {
        const auto* effects = camera.node().Get<ScreenEffects>();
        const bool hasEffects = effects && effects->IsRunning() && !effects->passes.empty();
        const GLuint resolved = multisampled || hasEffects ? SizedTarget(resolved_, 0).Id() : framebuffer;

        glBindFramebuffer(GL_FRAMEBUFFER, multisampled ? SizedTarget(multisampled_, kSamples).Id() : resolved);
        gpu_->worldQuads.Upload(visible_.quads.vertices, visible_.quads.indices, GL_STREAM_DRAW);
        gpu_->world.Paint(visible_, gpu_->worldQuads, camera);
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
            gpu_->overlay.PaintEffect(passes[i], ScreenPixels(), camera, previousView_ * glm::inverse(view));
            input = output;
        }
    }

    std::shared_ptr<void> context_ = std::make_shared<bool>();
    std::optional<Gpu> gpu_;
    std::vector<Atlas::Upload> uploads_;                          // not yet in the atlas texture
    std::vector<std::pair<bool, std::function<void()>>> warmUp_;  // in the world, and what to do
    std::size_t warmed_ = 0;
    bool compilerReleased_ = false;
    std::int64_t framesShown_ = 0;
    VisibleSet visible_;
    DrawList ui_;
    std::optional<RenderTarget> multisampled_, resolved_, between_[2];
    Mat4 view_{1}, previousView_{1};
    std::int64_t viewFrame_ = -2;
};

SceneRenderer::SceneRenderer() : state_(std::make_unique<State>()) {}

SceneRenderer::~SceneRenderer() = default;

bool SceneRenderer::IsSoftware() const { return state_->software; }

bool SceneRenderer::IsWarm() const { return state_->IsWarm(); }

void SceneRenderer::DrawToWindow() { state_->Draw(0, !state_->software, true); }

Picture SceneRenderer::Capture() {
    const RenderTarget target(ScreenPixels(), 0);
    state_->Draw(target.Id(), true, false);
    // A picture shows the settled frame: the paintings that the frame asked for ahead replace their stand-ins.
    for (int again = 0; again < 3 && SharedAtlas().Settle(); ++again) state_->Draw(target.Id(), true, false);

    Picture picture{target.size.x, target.size.y};
    picture.pixels.resize(static_cast<std::size_t>(picture.width) * picture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    const auto row = [&](int y) { return picture.pixels.begin() + static_cast<std::ptrdiff_t>(y) * picture.width; };
    for (int y = 0; y < picture.height / 2; ++y) std::swap_ranges(row(y), row(y + 1), row(picture.height - 1 - y));
    for (std::uint32_t& pixel : picture.pixels) pixel |= 0xff000000;
    return picture;
}

}  // namespace engine
