/*
 * Builds shader programs, textures and framebuffers, shows pixels made on the CPU, and uploads and
 * draws meshes. GpuMesh::Draw uses whatever program, framebuffer and switches are current, reports
 * that mix to DrawStates and adds to the frame's counts. Constructors and uploads leave what they
 * made bound, and new textures take over the Frame unit, so a caller must bind again what it needs
 * afterwards.
 */
#include "engine/render/Gl.h"

#include <GLES2/gl2ext.h>
#include <fmt/format.h>

#include <array>

#include "engine/core/Assets.h"
#include "engine/core/FirstUse.h"
#include "engine/core/Strings.h"
#include "engine/render/DrawStates.h"
#include "engine/render/FrameStats.h"

namespace engine {
namespace {

[[noreturn]] void ThrowShaderError(std::string_view file, std::string_view report) {
    // Keeps only the first line of the driver's report; without a line break, substr takes it
    // whole.
    throw LoadError(fmt::format("shaders/{}: {}", file, Trim(report.substr(0, report.find('\n')))));
}

void AttachShader(GLuint program, GLenum kind, std::initializer_list<std::string_view> files, std::string_view define) {
    // The version must be the first line of the source, so the define and the files come after it.
    std::string text = "#version 300 es\nprecision highp float;\n";
    if (!define.empty()) text += fmt::format("#define {}\n", define);
    for (std::string_view file : files) {
        const std::optional<std::string> content = Assets().ReadText(fmt::format("shaders/{}", file));
        if (!content) ThrowShaderError(file, "expected this file in the assets");
        // Restarts the numbering for each file, so that a line number in the driver's report
        // counts from the top of that file and not of the joined text.
        text += "#line 1\n" + *content;
    }
    const GLuint shader = glCreateShader(kind);
    const char* source = text.c_str();
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = 0;
    char report[512] = "";
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    glGetShaderInfoLog(shader, sizeof report, nullptr, report);
    glAttachShader(program, shader);
    // This only marks the shader for deletion while it is attached; it goes when the Program
    // constructor detaches it.
    glDeleteShader(shader);
    if (!compiled) ThrowShaderError(*std::rbegin(files), report);
}

// Files "a.glsl", then "b.glsl" and "c.glsl", with the define "X" give "a.glsl b.glsl c.glsl X".
std::string ProgramName(std::string_view vertex, std::initializer_list<std::string_view> fragment,
                        std::string_view define) {
    std::string name(vertex);
    for (std::string_view file : fragment) name += fmt::format(" {}", file);
    if (!define.empty()) name += fmt::format(" {}", define);
    return name;
}

bool HasExtension(std::string_view name) {
    GLint count = 0;
    glGetIntegerv(GL_NUM_EXTENSIONS, &count);
    for (GLint i = 0; i < count; ++i) {
        // Compares the text of one whole name, so a longer name that merely begins the same does
        // not match.
        if (reinterpret_cast<const char*>(glGetStringi(GL_EXTENSIONS, i)) == name) return true;
    }
    return false;
}

}  // namespace

Program::Program(std::string_view vertex, std::initializer_list<std::string_view> fragment, std::string_view define)
    : name(ProgramName(vertex, fragment, define)), id_(glCreateProgram()) {
    FirstUse().Note("program", "{}", name);
    SharedDrawStates().Name(id_, name);
    AttachShader(id_, GL_VERTEX_SHADER, {"frame.glsl", vertex}, define);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragment, define);
    glLinkProgram(id_);
    // The linked program holds all that it runs; once the shaders are detached, the driver frees their compiled forms.
    std::array<GLuint, 2> shaders{};
    GLsizei attached = 0;
    glGetAttachedShaders(id_, static_cast<GLsizei>(shaders.size()), &attached, shaders.data());
    for (GLsizei i = 0; i < attached; ++i) glDetachShader(id_, shaders[i]);
    GLint linked = 0;
    glGetProgramiv(id_, GL_LINK_STATUS, &linked);
    if (!linked) {
        char report[512] = "";
        glGetProgramInfoLog(id_, sizeof report, nullptr, report);
        ThrowShaderError(*std::rbegin(fragment), report);
    }
    // glUniform1i sets the uniforms of the program in use, so this must come before the loop. The
    // new program stays current.
    Use();
    for (TextureUnit unit : EnumValues<TextureUnit>()) {
        // The unit's place in the enum is its number: Backdrop is the second, so the sampler
        // "backdrop" reads unit 1. Reordering the enum is harmless, but renaming an entry means
        // renaming the sampler in the shaders.
        glUniform1i(Uniform(ToLower(EnumName(unit)).c_str()), static_cast<int>(unit));
    }
}

Program::~Program() {
    SharedDrawStates().Forget(id_);
    glDeleteProgram(id_);
}

Texture::Texture(GLenum format, glm::ivec2 size) : size(size) {
    glGenTextures(1, &id_);
    Bind(TextureUnit::Frame);
    // This storage is immutable and has a single level: another size takes another Texture.
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size.x, size.y);
    // OpenGL ES 3 cannot filter this depth format linearly; with GL_LINEAR the texture would count
    // as incomplete and read as black.
    const GLint filter = format == GL_DEPTH_COMPONENT24 ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Leaves the unit active, so later texture calls act on it.
void Texture::Bind(TextureUnit unit) const {
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(unit));
    glBindTexture(GL_TEXTURE_2D, id_);
}

// Zero samples gives two textures. Otherwise `color` and `depth` stay null and the contents are
// held in renderbuffers, which shaders cannot read: they have to go through CopyTo first.
RenderTarget::RenderTarget(glm::ivec2 size, int samples) : size(size) {
    glGenFramebuffers(1, &id_);
    glBindFramebuffer(GL_FRAMEBUFFER, id_);
    if (samples == 0) {
        color = std::make_unique<Texture>(GL_RGBA8, size);
        depth = std::make_unique<Texture>(GL_DEPTH_COMPONENT24, size);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color->Id(), 0);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth->Id(), 0);
        return;
    }
    glGenRenderbuffers(2, multisampled_);
    const auto attach = [&](GLuint buffer, GLenum format, GLenum attachment) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
    };
    attach(multisampled_[0], GL_RGBA8, GL_COLOR_ATTACHMENT0);
    attach(multisampled_[1], GL_DEPTH_COMPONENT24, GL_DEPTH_ATTACHMENT);
}

RenderTarget::~RenderTarget() {
    glDeleteFramebuffers(1, &id_);
    // Without multisampling both names are 0, which OpenGL ignores here. The textures are freed by
    // their own pointers.
    glDeleteRenderbuffers(2, multisampled_);
}

void RenderTarget::CopyTo(GLuint framebuffer, GLbitfield buffers) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, id_);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // Resolves the samples where there are several. Both rectangles are the same because a
    // multisampled source allows no scaling or shifting, and depth can be copied with GL_NEAREST
    // only. A scissor that is on cuts the copy.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, buffers, GL_NEAREST);
}

// The extension is looked up at the first call and remembered for the whole process, so a context
// must be current by then.
void ShowPixels(const std::vector<std::uint32_t>& pixels, glm::ivec2 size, GLuint framebuffer, bool inTheirOrder) {
    // Read in that order, a little-endian 0xAARRGGBB is the bytes blue, green, red, alpha.
    static const bool hasBgra = HasExtension("GL_EXT_texture_format_BGRA8888");
    const bool takesBgra = hasBgra && inTheirOrder;
    GLuint texture = 0, source = 0;
    glGenTextures(1, &texture);
    glActiveTexture(GL_TEXTURE0 + static_cast<int>(TextureUnit::Frame));
    glBindTexture(GL_TEXTURE_2D, texture);
    glGenFramebuffers(1, &source);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    if (takesBgra) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_BGRA_EXT, size.x, size.y, 0, GL_BGRA_EXT, GL_UNSIGNED_BYTE, pixels.data());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    // A driver may accept such a texture and still be unable to read it through a framebuffer, so
    // the result is checked before relying on it.
    if (!takesBgra || glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        // Slower, since the driver then converts as it copies, but as right.
        std::vector<std::uint32_t> rgba(pixels);
        // Swaps red and blue: 0xff102030 becomes 0xff302010, which lies in little-endian memory as
        // the bytes 10 20 30 ff, that is red, green, blue, alpha.
        for (std::uint32_t& pixel : rgba) pixel = (pixel & 0xff00ff00) | (pixel >> 16 & 0xff) | (pixel & 0xff) << 16;
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
    }
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // The scissor would cut the blit. It stays off afterwards.
    glDisable(GL_SCISSOR_TEST);
    // Texture row 0 is the top row, which the framebuffer has at its top.
    glBlitFramebuffer(0, 0, size.x, size.y, 0, size.y, size.x, 0, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    // Binds it for reading as well, so that `source` is no longer bound when it is deleted.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDeleteFramebuffers(1, &source);
    glDeleteTextures(1, &texture);
}

GpuMesh::GpuMesh(std::weak_ptr<void> context, std::size_t stride, std::initializer_list<Attribute> attributes)
    : context_(std::move(context)) {
    glGenVertexArrays(1, &array_);
    glGenBuffers(2, buffers_);
    // The vertex array has to be bound first: it records the index buffer, and each attribute
    // pointer records the vertex buffer bound at that moment.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers_[1]);
    GLuint location = 0;
    layout_ = static_cast<std::uint32_t>(stride);
    for (const Attribute& attribute : attributes) {
        // Mixes in the attributes in order: a stride of 24 and then three floats give 24 * 31 +
        // 0x30000 + GL_FLOAT.
        layout_ = layout_ * 31 + static_cast<std::uint32_t>(attribute.components * 0x10000 + attribute.type);
        glEnableVertexAttribArray(location);
        // Locations count up from 0 in the order of the list, which the vertex shader's inputs
        // must match.
        glVertexAttribPointer(location++, attribute.components, attribute.type, attribute.normalized,
                              static_cast<GLsizei>(stride), reinterpret_cast<const void*>(attribute.offset));
    }
}

GpuMesh::~GpuMesh() {
    // The names died with their context; in a newer one the same numbers could belong to other
    // objects.
    if (context_.expired()) return;
    glDeleteVertexArrays(1, &array_);
    glDeleteBuffers(2, buffers_);
}

// Uploads when the mesh has no buffers yet or when theirs belonged to a context that is gone. The
// reference holds only as long as `mesh.gpu` is not replaced.
const GpuMesh& GpuMesh::Of(const Mesh& mesh, const std::shared_ptr<void>& context) {
    if (mesh.gpu && !mesh.gpu->context_.expired()) return *mesh.gpu;
    using Vertex = Mesh::Vertex;
    // The four attributes fill 12 + 6 + 4 + 2 bytes. The last one reads `bone` and `glow` together
    // as a pair, so they must be neighbours. Its bytes reach the shader as whole values from 0 to
    // 255, while normals and colours are scaled to fractions.
    static_assert(sizeof(Vertex) == 24 && offsetof(Vertex, glow) == offsetof(Vertex, bone) + 1);
    const std::initializer_list<Attribute> attributes{{3, GL_FLOAT, false, offsetof(Vertex, position)},
                                                      {3, GL_SHORT, true, offsetof(Vertex, normal)},
                                                      {4, GL_UNSIGNED_BYTE, true, offsetof(Vertex, color)},
                                                      {2, GL_UNSIGNED_BYTE, false, offsetof(Vertex, bone)}};
    mesh.gpu = std::make_shared<GpuMesh>(context, sizeof(Vertex), attributes);
    if (const auto* indices = mesh.indices.Short()) {
        mesh.gpu->Upload(mesh.vertices, *indices, GL_STATIC_DRAW);
    } else {
        mesh.gpu->Upload(mesh.vertices, *mesh.indices.Long(), GL_STATIC_DRAW);
    }
    return *mesh.gpu;
}

void GpuMesh::Upload(const void* vertices, std::size_t bytes, const void* indices, std::size_t indexCount,
                     std::size_t indexBytes, GLenum usage) {
    // Brings back this mesh's index buffer too, since that binding belongs to the vertex array.
    // Without it, the indices would go into the buffer of whichever array was bound last. The
    // vertex buffer's binding does not belong to it and is set separately.
    glBindVertexArray(array_);
    glBindBuffer(GL_ARRAY_BUFFER, buffers_[0]);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bytes), vertices, usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexCount * indexBytes), indices, usage);
    // Draw takes the index type and the byte offset from this, so it must follow each upload.
    indexBytes_ = indexBytes;
}

void GpuMesh::Draw(std::size_t firstIndex, std::size_t endIndex) const {
    // Also keeps the unsigned subtraction below from wrapping, and leaves an empty draw out of the
    // log and the counts.
    if (endIndex <= firstIndex) return;
    const auto count = static_cast<GLsizei>(endIndex - firstIndex);
    glBindVertexArray(array_);
    // Before the draw, so that the log entry precedes any pause while the driver builds code.
    SharedDrawStates().Enter(layout_);
    // The last argument is an offset in bytes into the bound index buffer: index 6 of 16-bit ones
    // is at byte 12.
    glDrawElements(GL_TRIANGLES, count, indexBytes_ == sizeof(std::uint16_t) ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(firstIndex * indexBytes_));
    LastFrameStats().triangles += count / 3;
    ++LastFrameStats().draws;
}

}  // namespace engine
