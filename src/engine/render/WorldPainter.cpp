/*
 * Draws a VisibleSet with OpenGL in a fixed order: solid meshes, the sky dome and clouds, then
 * quads and panes interleaved from far to near. Paint first fills one uniform buffer that the
 * world programs share, and Begin sets depth, blending and culling for each stage before it draws.
 * Programs are compiled on first use; WarmUp goes through the same getters and the same Begin in
 * small steps ahead of time, so both paths meet the same states. Meshes reach the GPU through
 * GpuMesh::Of, and the painter holds the context for its whole life.
 */
#include "engine/render/WorldPainter.h"

#include <glm/gtc/packing.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/animation/Skeleton.h"
#include "engine/camera/Camera.h"
#include "engine/core/Strings.h"
#include "engine/render/Lighting.h"
#include "engine/render/Scenery.h"

namespace engine {
namespace {

using Files = std::initializer_list<std::string_view>;

/// As "shaders/frame.glsl" declares it.
struct FrameUniforms {
    Mat4 viewProjection;
    // The spare fourth components carry numbers: eye the clock, zenith the start of the haze,
    // horizon one over the haze's length.
    Vec4 eye, toSun, sunColor, zenith, horizon, farSea;
};

Vec4 ColorWith(Color color, float w) { return {color.r, color.g, color.b, w}; }

/// The scene's own, or one with the default fields.
template <class T>
const T& MainOrDefault() {
    const T* found = T::Main();
    return found ? *found : Shared<T>();
}

bool IsOpenSea(const MeshDraw& draw) {
    constexpr float kWidestPool = 60;
    return draw.surface == Material::Surface::Water &&
           std::max(draw.bounds.Size().x, draw.bounds.Size().z) > kWidestPool;
}

Color SeaColor(const MeshDraw& water) {
    // The first vertex stands for the whole mesh, which must therefore have one. Its alpha is
    // dropped in favour of the draw's own.
    const Vec4 own = glm::unpackUnorm4x8(water.mesh->vertices[0].color);
    return water.color * Color{own.r, own.g, own.b, 1};
}

}  // namespace

// Members initialize in order of declaration, so the program exists before its uniforms are looked
// up.
WorldPainter::MeshProgram::MeshProgram(Variant variant)
    : program("mesh.vert", {"mesh.frag"}, ToUpper(EnumName(variant))),
      matrices(program.Uniform("matrices")),
      tint(program.Uniform("tint")),
      surface(program.Uniform("surface")) {}

WorldPainter::WorldPainter(std::shared_ptr<void> context)
    : context_(std::move(context)),
      clouds_(
          context_, sizeof(CloudVertex),
          {{3, GL_FLOAT, false, offsetof(CloudVertex, direction)}, {3, GL_FLOAT, false, offsetof(CloudVertex, place)}}),
      dome_(MakeSkyDome()),
      sea_(MakeSea()) {
    // The clouds' places need floats in full, so they have a layout of their own.
    Clouds clouds = MakeClouds();
    // Counted before the extra triangle goes in, so that PaintSky stops short of it and WarmUp can
    // draw it alone.
    cloudIndices_ = clouds.indices.size();
    clouds.indices.insert(clouds.indices.end(), {0, 0, 0});
    clouds_.Upload(clouds.vertices, clouds.indices, GL_STATIC_DRAW);
    glGenBuffers(1, &frameBuffer_);
    speck_.vertices.resize(3);
    speck_.indices = {0, 1, 2};
}

WorldPainter::~WorldPainter() { glDeleteBuffers(1, &frameBuffer_); }

float WorldPainter::ViewRange(const Camera& camera) { return std::min(camera.farPlane, MainOrDefault<Sky>().hazeEnd); }

void WorldPainter::Paint(const VisibleSet& visible, const GpuMesh& quads, const Camera& camera) {
    const Sky& sky = MainOrDefault<Sky>();
    // Waters are listed nearest first, so this finds the nearest open sea. Its colour, moved a
    // quarter of the way to the zenith's, also clears the screen; with no sea the horizon's does.
    const auto sea = std::ranges::find_if(visible.solid, IsOpenSea);
    const Color farSea = sea == visible.solid.end() ? sky.horizon : Lerp(SeaColor(*sea), sky.zenith, 0.25f);
    SetFrame(camera, sky, farSea);
    glClearColor(farSea.r, farSea.g, farSea.b, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);

    Begin(Pass::Solid);
    for (const MeshDraw& draw : visible.solid) IsOpenSea(draw) ? PaintSea(draw, camera) : PaintMesh(draw);
    PaintSky(sky);
    PaintBlended(visible, quads);
    // The sky and the blended passes turn depth writes off, and glClear obeys that mask: without
    // this the next frame would keep old depths.
    glDepthMask(GL_TRUE);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

// Panes are included only once EmitQuads has filled the glass list.
void WorldPainter::Upload(const VisibleSet& visible) const {
    for (const MeshDraw& draw : visible.solid) GpuMesh::Of(*draw.mesh, context_);
    for (const VisibleSet::Glass& glass : visible.glass) GpuMesh::Of(*glass.draw.mesh, context_);
}

std::vector<std::function<void()>> WorldPainter::WarmUp(const GpuMesh& speck) {
    // The steps hold this painter, and the last one holds `speck` by reference, so both must
    // outlive the list. With four variants it has 19 steps.
    std::vector<std::function<void()>> steps;
    steps.emplace_back([this] {  // the frame's uniforms, which every world program reads, ahead of the first frame
        // A frame already set holds real values, which blanks must not overwrite.
        if (frameSet_) return;
        const FrameUniforms blank{};
        glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_);
        glBufferData(GL_UNIFORM_BUFFER, sizeof blank, &blank, GL_STREAM_DRAW);
    });
    const auto drawSpeck = [this] { GpuMesh::Of(speck_, context_).Draw(0, speck_.indices.size()); };
    for (Variant variant : EnumValues<Variant>()) {
        steps.emplace_back([this, variant] { MeshProgramFor(variant); });
        for (Pass pass : {Pass::Solid, Pass::Glass}) {
            steps.emplace_back([this, variant, pass, drawSpeck] {
                Begin(pass);
                MeshProgramFor(variant).program.Use();
                drawSpeck();
            });
        }
    }
    steps.emplace_back([this] { SkyProgram(); });
    steps.emplace_back([this, drawSpeck] {
        Begin(Pass::Sky);
        SkyProgram().Use();
        drawSpeck();
    });
    steps.emplace_back([this] { CloudProgram(); });
    steps.emplace_back([this] {
        Begin(Pass::Blended);
        CloudProgram().Use();
        clouds_.Draw(cloudIndices_, cloudIndices_ + 3);
    });
    steps.emplace_back([this] { QuadProgram(); });
    steps.emplace_back([this, &speck] {
        Begin(Pass::Blended);
        QuadProgram().Use();
        speck.Draw(0, 3);
    });
    return steps;
}

void WorldPainter::Begin(Pass pass) {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // Only solids write depth; blended things test against them but never hide one another.
    glDepthMask(pass == Pass::Solid);
    pass == Pass::Solid || pass == Pass::Sky ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
    pass == Pass::Solid || pass == Pass::Glass ? glEnable(GL_CULL_FACE) : glDisable(GL_CULL_FACE);
}

WorldPainter::MeshProgram& WorldPainter::MeshProgramFor(Variant variant) {
    std::optional<MeshProgram>& shader = meshPrograms_[static_cast<int>(variant)];
    if (!shader) shader.emplace(variant);
    return *shader;
}

const Program& WorldPainter::SkyProgram() {
    if (!skyProgram_) skyProgram_.emplace("sky.vert", Files{"mesh.frag"});
    return *skyProgram_;
}

const Program& WorldPainter::CloudProgram() {
    if (!cloudProgram_) cloudProgram_.emplace("sky.vert", Files{"cloud.frag"}, "CLOUDS");
    return *cloudProgram_;
}

const Program& WorldPainter::QuadProgram() {
    if (!quadProgram_) quadProgram_.emplace("overlay.vert", Files{"overlay.glsl", "plain.frag"}, "WORLD");
    return *quadProgram_;
}

void WorldPainter::SetFrame(const Camera& camera, const Sky& sky, Color farSea) {
    constexpr double kClockPeriod = 10000;  // seconds; a float loses the fractions of more
    const Light* sun = Light::Main();
    // Starting at 90% of the range at the latest keeps the divisor below above zero for any
    // positive range: a range of 100 and a start of 150 give 90, and 1 / 10 in the horizon's w.
    const float hazeEnd = ViewRange(camera), hazeStart = std::min(sky.hazeStart, hazeEnd * 0.9f);
    const FrameUniforms frame{camera.Projection() * camera.View(),
                              Vec4(camera.node().Position(), std::fmod(Time().now, kClockPeriod)),
                              Vec4(sun ? -sun->node().Forward() : Normalized(Vec3(-0.4f, 0.8f, -0.45f)), 0),
                              ColorWith(MainOrDefault<Light>().color, 0),
                              ColorWith(sky.zenith, hazeStart),
                              ColorWith(sky.horizon, 1 / (hazeEnd - hazeStart)),
                              ColorWith(farSea, 0)};
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, frameBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof frame, &frame, GL_STREAM_DRAW);
    frameSet_ = true;
}

void WorldPainter::PaintMesh(const MeshDraw& draw) {
    // A skeleton outranks the surface. Unlit has no program of its own and goes in as a flag of 1
    // in the surface uniform.
    const Variant variant = draw.skeleton                                ? Variant::Skinned
                            : draw.surface == Material::Surface::Water   ? Variant::Water
                            : draw.surface == Material::Surface::Striped ? Variant::Striped
                                                                         : Variant::Plain;
    const MeshProgram& shader = MeshProgramFor(variant);
    shader.program.Use();

    if (draw.skeleton) {
        std::array<Mat4, 1 + kBoneCount> matrices{draw.matrix};
        // Carries a vertex to the world and from there into the space of the skeleton's node,
        // where the skin matrices apply. Slot 0 keeps the plain draw matrix, so bone i lands in
        // slot i + 1.
        const Mat4 toRestPose = glm::inverse(draw.skeleton->node().WorldMatrix()) * draw.matrix;
        std::ranges::transform(draw.skeleton->SkinMatrices(), matrices.begin() + 1,
                               [&](const Mat4& skin) { return skin * toRestPose; });
        glUniformMatrix4fv(shader.matrices, matrices.size(), false, glm::value_ptr(matrices[0]));
    } else {
        glUniformMatrix4fv(shader.matrices, 1, false, glm::value_ptr(draw.matrix));
    }
    glUniform4f(shader.tint, draw.color.r, draw.color.g, draw.color.b, draw.color.a);
    glUniform4f(shader.surface, draw.textureOffset.x, draw.textureOffset.y, draw.surface == Material::Surface::Unlit,
                0);
    // A mirroring matrix, such as a scale of (-1, 1, 1), has a negative determinant and reverses
    // the winding; culling would then remove the wrong side.
    glFrontFace(glm::determinant(glm::mat3(draw.matrix)) < 0 ? GL_CCW : GL_CW);
    Draw(*draw.mesh);
}

void WorldPainter::PaintSea(const MeshDraw& water, const Camera& camera) {
    // Haze is worked out at the vertices, so the plane's own few would not do.
    MeshDraw sea = water;
    sea.mesh = &sea_;
    sea.color = SeaColor(water);
    // The plane follows the camera along the ground at the height of the water's top and is scaled
    // by the view range.
    sea.matrix =
        Compose(Flat(camera.node().Position()) + kUp * water.bounds.Max().y, kNoRotation, Vec3(ViewRange(camera)));
    PaintMesh(sea);
}

void WorldPainter::PaintSky(const Sky& sky) {
    Begin(Pass::Sky);
    SkyProgram().Use();
    Draw(dome_);
    if (!sky.clouds) return;
    Begin(Pass::Blended);
    CloudProgram().Use();
    clouds_.Draw(0, cloudIndices_);
}

void WorldPainter::PaintBlended(const VisibleSet& visible, const GpuMesh& quads) {
    std::size_t drawn = 0;
    const auto drawQuadsUpTo = [&](std::size_t end) {
        // Two panes may share an index. With panes at 12 and 12 and 30 indices in all, the order
        // is 0 to 12, both panes, then 12 to 30.
        if (end == drawn) return;
        Begin(Pass::Blended);
        QuadProgram().Use();
        quads.Draw(std::exchange(drawn, end), end);
    };
    for (const VisibleSet::Glass& glass : visible.glass) {
        drawQuadsUpTo(glass.quadIndex);
        Begin(Pass::Glass);
        PaintMesh(glass.draw);
    }
    drawQuadsUpTo(visible.quads.indices.size());
}

void WorldPainter::Draw(const Mesh& mesh) const {
    if (!mesh.indices.empty()) GpuMesh::Of(mesh, context_).Draw(0, mesh.indices.size());
}

}  // namespace engine
