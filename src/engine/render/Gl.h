#pragma once

#include <GLES3/gl3.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/render/Mesh.h"

// Owners of OpenGL objects. All but GpuMesh must end before their context does.
namespace engine {

/// Where the samplers of these names read.
enum class TextureUnit { Atlas, Backdrop, Frame, Depth };

class Program {
public:
    /// The files are in "shaders/"; the vertex shader follows "frame.glsl". Throws LoadError.
    Program(std::string_view vertex, std::initializer_list<std::string_view> fragment, std::string_view define = "");
    Program(const Program&) = delete;
    ~Program();

    /// Its files and define, as the first-use log names it.
    const std::string name;

    void Use() const { glUseProgram(id_); }
    /// -1 for one that the program does not use; setting that does nothing.
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    GLuint id_ = 0;
};

class Texture {
public:
    Texture(GLenum format, glm::ivec2 size);
    Texture(const Texture&) = delete;
    ~Texture() { glDeleteTextures(1, &id_); }

    GLuint Id() const { return id_; }
    void Bind(TextureUnit unit) const;

    const glm::ivec2 size;

private:
    GLuint id_ = 0;
};

/// Colour and depth to draw into. Without multisampling both can be read as textures.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);
    RenderTarget(const RenderTarget&) = delete;
    ~RenderTarget();

    GLuint Id() const { return id_; }
    void CopyTo(GLuint framebuffer, GLbitfield buffers) const;

    const glm::ivec2 size;
    std::unique_ptr<Texture> color, depth;

private:
    GLuint id_ = 0;
    GLuint multisampled_[2] = {};
};

/// Shows pixels on the framebuffer, at its lower-left corner: `size.x` by `size.y` of them, the top row first, as
/// 0xAARRGGBB. Where the driver can take them in that order it only copies them, which takes no shader; elsewhere, or
/// without `inTheirOrder`, they are reordered first.
void ShowPixels(const std::vector<std::uint32_t>& pixels, glm::ivec2 size, GLuint framebuffer,
                bool inTheirOrder = true);

/// Vertices and their 16- or 32-bit indices on the GPU. A mesh may outlive the context, and its buffers are gone with
/// that.
class GpuMesh {
public:
    struct Attribute {
        int components;
        GLenum type;
        bool normalized;
        std::size_t offset;
    };

    /// `context` lives as long as the context does.
    GpuMesh(std::weak_ptr<void> context, std::size_t stride, std::initializer_list<Attribute> attributes);
    GpuMesh(const GpuMesh&) = delete;
    ~GpuMesh();

    /// The mesh's own, uploaded first where it is new or has changed.
    static const GpuMesh& Of(const Mesh& mesh, const std::shared_ptr<void>& context);

    template <class Vertex, class Index>
    void Upload(const std::vector<Vertex>& vertices, const std::vector<Index>& indices, GLenum usage) {
        static_assert(std::is_same_v<Index, std::uint16_t> || std::is_same_v<Index, std::uint32_t>);
        Upload(vertices.data(), vertices.size() * sizeof(Vertex), indices.data(), indices.size(), sizeof(Index), usage);
    }
    void Draw(std::size_t firstIndex, std::size_t endIndex) const;
    /// Of the indices last uploaded: 2 or 4.
    std::size_t IndexBytes() const { return indexBytes_; }

private:
    void Upload(const void* vertices, std::size_t bytes, const void* indices, std::size_t indexCount,
                std::size_t indexBytes, GLenum usage);

    std::weak_ptr<void> context_;
    std::uint32_t layout_ = 0;  // tells the layouts of the vertices apart
    std::size_t indexBytes_ = sizeof(std::uint32_t);
    GLuint array_ = 0;
    GLuint buffers_[2] = {};
};

}  // namespace engine
