#include "engine/render/CpuPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Raster.h"

namespace engine {
namespace {

constexpr std::int64_t kSubpixels = 256;  // to a pixel: positions snap to this grid, as the GPU's rasteriser does

struct Point {
    std::int64_t x = 0, y = 0;
};

/// Twice the signed area of the triangle, in subpixels squared: positive where it turns counter-clockwise (y up).
std::int64_t Cross(Point a, Point b, Point c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

Vec4 Unpacked(std::uint32_t rgba) {
    return Vec4(rgba & 0xff, rgba >> 8 & 0xff, rgba >> 16 & 0xff, rgba >> 24) * (1.f / 255);
}

/// A triangle ready to fill, cut to the screen and its batch's clip.
struct Triangle {
    Point corners[3];  // counter-clockwise
    Vec2 uv[3];
    Vec4 color[3];
    double toWeight = 0;        // one over twice the area
    bool takesEdge[3] = {};     // whether a pixel centre right on the edge facing that corner is covered
    glm::ivec2 min{0}, end{0};  // the pixels that it may cover
};

std::optional<Triangle> Prepare(const DrawList& list, const std::uint32_t* index, glm::ivec2 clipMin,
                                glm::ivec2 clipEnd) {
    Triangle triangle;
    for (int i = 0; i < 3; ++i) {
        const DrawList::Vertex& vertex = list.vertices[index[i]];
        triangle.corners[i] = {std::llround(vertex.position.x * kSubpixels),
                               std::llround(vertex.position.y * kSubpixels)};
        triangle.uv[i] = vertex.uv;
        triangle.color[i] = Unpacked(vertex.color);
    }
    std::int64_t area = Cross(triangle.corners[0], triangle.corners[1], triangle.corners[2]);
    if (area == 0) return std::nullopt;
    if (area < 0) {
        std::swap(triangle.corners[1], triangle.corners[2]);
        std::swap(triangle.uv[1], triangle.uv[2]);
        std::swap(triangle.color[1], triangle.color[2]);
        area = -area;
    }
    triangle.toWeight = 1.0 / static_cast<double>(area);
    Point low = triangle.corners[0], high = low;
    for (int i = 0; i < 3; ++i) {
        const Point a = triangle.corners[(i + 1) % 3], b = triangle.corners[(i + 2) % 3];
        // Of two triangles that share an edge, which run along it in turns opposite to each other, one covers the
        // centres on it: the one to whose left and top it lies.
        triangle.takesEdge[i] = b.y < a.y || (b.y == a.y && b.x < a.x);
        low = {std::min(low.x, a.x), std::min(low.y, a.y)};
        high = {std::max(high.x, a.x), std::max(high.y, a.y)};
    }
    // Pixel x has its centre at x + 0.5.
    const auto firstCentre = [](std::int64_t at) { return static_cast<int>((at - kSubpixels / 2) / kSubpixels); };
    triangle.min = glm::max(glm::ivec2(firstCentre(low.x), firstCentre(low.y)) - 1, clipMin);
    triangle.end = glm::min(glm::ivec2(firstCentre(high.x), firstCentre(high.y)) + 2, clipEnd);
    if (glm::any(glm::greaterThanEqual(triangle.min, triangle.end))) return std::nullopt;
    return triangle;
}

/// Each byte of `a` towards that of `b` by `part` 256ths.
std::uint32_t Mixed(std::uint32_t a, std::uint32_t b, std::uint32_t part) {
    constexpr std::uint32_t kEven = 0x00ff00ff, kHalf = 0x00800080;
    const std::uint32_t even = ((a & kEven) * (256 - part) + (b & kEven) * part + kHalf) >> 8 & kEven;
    const std::uint32_t odd = ((a >> 8 & kEven) * (256 - part) + (b >> 8 & kEven) * part + kHalf) >> 8 & kEven;
    return even | odd << 8;
}

/// Bilinear, with the edges clamped, as the atlas texture samples, in 256ths of a texel as the GPU's samplers do.
std::uint32_t Sample(const AtlasPixels& atlas, Vec2 uv) {
    const Vec2 at = uv * Vec2(Atlas::kWidth, Atlas::kHeight) - 0.5f, low = glm::floor(at);
    const auto part = glm::uvec2(glm::round((at - low) * 256.f));
    const auto texel = [&](int x, int y) {
        x = std::clamp(x, 0, Atlas::kWidth - 1);
        y = std::clamp(y, 0, Atlas::kHeight - 1);
        return y < atlas.rows ? atlas.pixels[static_cast<std::size_t>(y) * Atlas::kWidth + x] : 0u;
    };
    const int x = static_cast<int>(low.x), y = static_cast<int>(low.y);
    const std::uint32_t bottom = Mixed(texel(x, y), texel(x + 1, y), part.x);
    return Mixed(bottom, Mixed(texel(x, y + 1), texel(x + 1, y + 1), part.x), part.y);
}

/// The texel, red in the lowest byte, times the colour in bytes, laid over the pixel as an 8-bit framebuffer blends:
/// 0xAARRGGBB.
std::uint32_t Blend(std::uint32_t texel, glm::uvec4 color, std::uint32_t pixel) {
    const auto times = [&](int channel) { return ((texel >> (8 * channel) & 0xff) * color[channel] + 127) / 255; };
    const std::uint32_t alpha = times(3), kept = 255 - alpha;
    const auto over = [&](std::uint32_t from, int shift) {
        return std::min<std::uint32_t>(from + ((pixel >> shift & 0xff) * kept + 127) / 255, 255) << shift;
    };
    return over(times(2), 0) | over(times(1), 8) | over(times(0), 16) | over(alpha, 24);
}

void Fill(const Triangle& triangle, const AtlasPixels& atlas, glm::ivec2 size, int rowFrom, int rowEnd,
          std::vector<std::uint32_t>& pixels) {
    const Point* corner = triangle.corners;
    for (int y = std::max(triangle.min.y, rowFrom); y < std::min(triangle.end.y, rowEnd); ++y) {
        std::uint32_t* row = pixels.data() + static_cast<std::ptrdiff_t>(size.y - 1 - y) * size.x;
        const Point start{triangle.min.x * kSubpixels + kSubpixels / 2, y * kSubpixels + kSubpixels / 2};
        std::int64_t edge[3], step[3];
        for (int i = 0; i < 3; ++i) {
            const Point a = corner[(i + 1) % 3], b = corner[(i + 2) % 3];
            edge[i] = Cross(a, b, start);
            step[i] = -(b.y - a.y) * kSubpixels;
        }
        // The run of the row that the triangle may cover, with a pixel to spare on either side for rounding; each
        // pixel in it is then tested exactly.
        double from = triangle.min.x, to = triangle.end.x;
        for (int i = 0; i < 3; ++i) {
            const double crossing = triangle.min.x - static_cast<double>(edge[i]) / static_cast<double>(step[i]);
            if (step[i] > 0) from = std::max(from, std::floor(crossing) - 1);
            if (step[i] < 0) to = std::min(to, std::ceil(crossing) + 2);
            if (step[i] == 0 && edge[i] < 0) to = from;
        }
        const int first = static_cast<int>(std::min<double>(from, triangle.end.x));
        const int end = std::max(first, static_cast<int>(to));
        for (int i = 0; i < 3; ++i) edge[i] += step[i] * (first - triangle.min.x);
        for (int x = first; x < end; ++x) {
            bool covered = true;
            for (int i = 0; i < 3; ++i) covered = covered && (edge[i] > 0 || (edge[i] == 0 && triangle.takesEdge[i]));
            if (covered) {
                const auto w1 = static_cast<float>(static_cast<double>(edge[1]) * triangle.toWeight);
                const auto w2 = static_cast<float>(static_cast<double>(edge[2]) * triangle.toWeight);
                const float w0 = 1 - w1 - w2;
                const Vec2 uv = triangle.uv[0] * w0 + triangle.uv[1] * w1 + triangle.uv[2] * w2;
                const Vec4 color = triangle.color[0] * w0 + triangle.color[1] * w1 + triangle.color[2] * w2;
                row[x] = Blend(Sample(atlas, uv), glm::uvec4(glm::clamp(color, 0.f, 1.f) * 255.f + 0.5f), row[x]);
            }
            for (int i = 0; i < 3; ++i) edge[i] += step[i];
        }
    }
}

}  // namespace

AtlasPixels::AtlasPixels(const std::vector<Atlas::Upload>& uploads) {
    for (const Atlas::Upload& upload : uploads) rows = std::max(rows, upload.y + upload.bitmap.height);
    rows = std::min(rows, Atlas::kHeight);
    pixels.assign(static_cast<std::size_t>(rows) * Atlas::kWidth, 0);
    for (const auto& [x, y, bitmap] : uploads) {
        const int width = std::min(bitmap.width, Atlas::kWidth - x);
        for (int row = 0; row < bitmap.height && y + row < rows; ++row) {
            std::copy_n(bitmap.pixels.begin() + static_cast<std::ptrdiff_t>(row) * bitmap.width, width,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y + row) * Atlas::kWidth + x);
        }
    }
}

std::vector<std::uint32_t> PaintOnCpu(const DrawList& list, glm::ivec2 size, const AtlasPixels& atlas) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(size.x) * size.y, 0xff000000);
    std::vector<Triangle> triangles;
    long work = 0;  // pixels tried
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        const std::size_t end = i + 1 < list.batches.size() ? list.batches[i + 1].firstIndex : list.indices.size();
        // As the scissor is set: the clip's corners rounded to whole pixels.
        glm::ivec2 clipMin{0}, clipEnd = size;
        if (batch.clip) {
            const Vec2 min = glm::round(batch.clip->Min()), extent = glm::max(glm::round(batch.clip->Max()) - min, 0.f);
            clipMin = glm::max(clipMin, glm::ivec2(min));
            clipEnd = glm::min(clipEnd, glm::ivec2(min + extent));
        }
        for (std::size_t first = batch.firstIndex; first + 3 <= end; first += 3) {
            if (auto triangle = Prepare(list, &list.indices[first], clipMin, clipEnd)) {
                work += static_cast<long>(triangle->end.x - triangle->min.x) * (triangle->end.y - triangle->min.y);
                triangles.push_back(*triangle);
            }
        }
    }
    PaintInBands(0, size.y, std::max(work / std::max(size.y, 1), 1L), [&](int from, int end) {
        for (const Triangle& triangle : triangles) Fill(triangle, atlas, size, from, end, pixels);
    });
    return pixels;
}

}  // namespace engine
