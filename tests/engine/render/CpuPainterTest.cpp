#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/CpuPainter.h"
#include "engine/render/Gl.h"
#include "engine/render/OverlayPainter.h"
#include "support/TestApp.h"

namespace engine {
namespace {

constexpr glm::ivec2 kSize{120, 90};

/// Reads a framebuffer back as 0xAARRGGBB, the top row first, as the CPU paints.
std::vector<std::uint32_t> ReadBack(const RenderTarget& target) {
    std::vector<std::uint32_t> rgba(static_cast<std::size_t>(target.size.x) * target.size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, target.Id());
    glReadPixels(0, 0, target.size.x, target.size.y, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    std::vector<std::uint32_t> argb(rgba.size());
    for (int y = 0; y < target.size.y; ++y) {
        for (int x = 0; x < target.size.x; ++x) {
            const std::uint32_t pixel = rgba[static_cast<std::size_t>(y) * target.size.x + x];
            argb[static_cast<std::size_t>(target.size.y - 1 - y) * target.size.x + x] =
                (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        }
    }
    return argb;
}

int LargestChannelGap(std::uint32_t a, std::uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int(a >> shift & 0xff) - int(b >> shift & 0xff)));
    return gap;
}

class CpuPainterTest : public testing::Test {
protected:
    /// A picture whose colour and coverage change across it, so that the sampling shows.
    static Bitmap Gradient() {
        Bitmap bitmap{24, 16, {}};
        for (int y = 0; y < bitmap.height; ++y) {
            for (int x = 0; x < bitmap.width; ++x) {
                const float alpha = 0.3f + 0.7f * static_cast<float>(x) / static_cast<float>(bitmap.width - 1);
                const Color color{static_cast<float>(y) / 15.f * alpha, 0.6f * alpha,
                                  (1 - static_cast<float>(y) / 15.f) * alpha, alpha};
                bitmap.pixels.push_back(color.Packed());
            }
        }
        return bitmap;
    }

    /// A square of this half size around a centre, turned by `degrees`.
    static std::array<Vec3, 4> Turned(Vec2 center, float half, float degrees) {
        std::array<Vec3, 4> corners;
        const Vec2 offsets[] = {{-half, -half}, {half, -half}, {half, half}, {-half, half}};
        const float turn = glm::radians(degrees), c = std::cos(turn), s = std::sin(turn);
        for (int i = 0; i < 4; ++i) {
            const Vec2 offset = offsets[i];
            corners[i] = Vec3(center + Vec2(c * offset.x - s * offset.y, s * offset.x + c * offset.y), 0);
        }
        return corners;
    }

    /// What the GPU draws of the list through the plain program, over black.
    std::vector<std::uint32_t> PaintOnGpu(const DrawList& list, const std::vector<Atlas::Upload>& uploads) {
        const Texture texture(GL_RGBA8, {Atlas::kWidth, Atlas::kHeight});
        texture.Bind(TextureUnit::Atlas);
        for (const auto& [x, y, bitmap] : uploads) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, bitmap.width, bitmap.height, GL_RGBA, GL_UNSIGNED_BYTE,
                            bitmap.pixels.data());
        }
        const RenderTarget target(kSize, 0);
        glViewport(0, 0, kSize.x, kSize.y);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        OverlayPainter(context_).Paint(list, kSize);
        return ReadBack(target);
    }

    test::TestApp app_;
    Window window_{true};
    std::shared_ptr<void> context_ = std::make_shared<bool>();
    Atlas atlas_;
};

TEST_F(CpuPainterTest, PaintsAListAsTheGpuDrawsIt) {
    AtlasSlot gradientSlot;
    const AtlasRegion gradient = atlas_.Keep(gradientSlot, [] { return Gradient(); });
    const AtlasRegion white = atlas_.White();

    DrawList list;
    // Opaque and stretched, so that the picture is sampled between its pixels; then turned and see-through over it.
    list.AddQuad({Vec3(4, 6, 0), Vec3(70.3f, 6, 0), Vec3(70.3f, 60.6f, 0), Vec3(4, 60.6f, 0)}, gradient, ~0u);
    list.AddQuad(Turned({60, 45}, 30, 27), gradient, DrawList::Premultiplied({1, 0.8f, 0.4f, 0.6f}));
    list.AddQuad(Turned({75.5f, 40.25f}, 22, -61), white, DrawList::Premultiplied({0.2f, 0.4f, 1, 0.45f}));
    // Light added, which keeps what is under it.
    list.AddQuad(Turned({35, 30}, 18, 12), white, DrawList::Premultiplied({0.5f, 0.1f, 0.3f, 1}, true));
    // Cut to a clip with corners between pixels, which the scissor rounds.
    list.SetState(nullptr, Rect{80.4f, 10.6f, 30.2f, 50.3f});
    list.AddQuad(Turned({95, 40}, 40, 40), white, DrawList::Premultiplied({0.9f, 0.9f, 0.2f, 0.7f}));
    list.SetState(nullptr, std::nullopt);
    list.AddQuad(Turned({20, 75}, 12, 75), white, DrawList::Premultiplied({1, 1, 1, 0.25f}));
    // See-through, with edges through pixel centres: a square's diagonal, and an edge that two squares share, which
    // must be covered once.
    const std::uint32_t faint = DrawList::Premultiplied({0.3f, 1, 0.6f, 0.5f});
    list.AddQuad({Vec3(40, 62, 0), Vec3(60, 62, 0), Vec3(60, 82, 0), Vec3(40, 82, 0)}, white, faint);
    list.AddQuad({Vec3(60.5f, 62, 0), Vec3(70.5f, 62, 0), Vec3(70.5f, 72, 0), Vec3(60.5f, 72, 0)}, white, faint);
    list.AddQuad({Vec3(70.5f, 62, 0), Vec3(80.5f, 62, 0), Vec3(80.5f, 72, 0), Vec3(70.5f, 72, 0)}, white, faint);

    const std::vector<Atlas::Upload> uploads = atlas_.TakeUploads();
    const std::vector<std::uint32_t> cpu = PaintOnCpu(list, kSize, AtlasPixels(uploads));
    const std::vector<std::uint32_t> gpu = PaintOnGpu(list, uploads);

    ASSERT_EQ(cpu.size(), gpu.size());
    int differing = 0, painted = 0;
    for (std::size_t i = 0; i < cpu.size(); ++i) {
        differing += LargestChannelGap(cpu[i], gpu[i]) > 2;
        painted += (gpu[i] & 0xffffff) != 0;
    }
    EXPECT_GT(painted, kSize.x * kSize.y / 2);
    // At most a few pixels along the edges, where the two round a centre that lies right on an edge differently.
    EXPECT_LE(differing, 12) << "of " << painted << " painted";

    // The clip holds on the CPU as well: x from 80 to 110, y from 11 to 61 (y up).
    const auto at = [&](int x, int y) { return cpu[static_cast<std::size_t>(kSize.y - 1 - y) * kSize.x + x]; };
    EXPECT_EQ(at(111, 40), 0xff000000u);
    EXPECT_NE(at(109, 40), 0xff000000u);
    EXPECT_EQ(at(95, 61), 0xff000000u);
    EXPECT_NE(at(95, 60), 0xff000000u);
}

TEST_F(CpuPainterTest, ShownPixelsKeepTheirTopRowAtTheTop) {
    constexpr glm::ivec2 size{5, 3};
    // Rows of red, green and blue, top to bottom, with a white pixel at the top left.
    std::vector<std::uint32_t> pixels;
    for (const std::uint32_t row : {0xffff0000u, 0xff00ff00u, 0xff0000ffu}) pixels.insert(pixels.end(), size.x, row);
    pixels[0] = 0xffffffff;

    for (const bool inTheirOrder : {true, false}) {
        const RenderTarget target(size, 0);
        ShowPixels(pixels, size, target.Id(), inTheirOrder);
        EXPECT_EQ(ReadBack(target), pixels) << (inTheirOrder ? "as they are" : "reordered");
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

}  // namespace
}  // namespace engine
