/*
 * Reads single pixels of a picture and writes it out as a PNG file.
 */
#include "engine/render/Picture.h"

#include <stb_image_write.h>

#include <fstream>
#include <glm/gtc/packing.hpp>

namespace engine {

Color Picture::At(int x, int y) const {
    // Rows are stored from the top: with a height of 100, y = 0 reads row 99.
    const Vec4 color = glm::unpackUnorm4x8(pixels.at(static_cast<std::size_t>(height - 1 - y) * width + x));
    return {color.r, color.g, color.b, color.a};
}

bool Picture::SavePng(const std::filesystem::path& path) const {
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    // The callback cannot report a failed write; the flush at the end brings it out.
    return file && stbi_write_png_to_func(write, &file, width, height, 4, pixels.data(), width * 4) && file.flush();
}

}  // namespace engine
