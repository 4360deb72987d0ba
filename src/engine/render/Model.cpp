/*
 * Flattens a tree of parts from an asset into a list of placed shapes, and builds one mesh per
 * detail from that list. LoadFrom starts the walk; ReadPart and ReadPartContents call each other
 * for groups and included models, handing a PartContext down. GetMesh tessellates on first
 * request, keeps the result even though it is const, and lets the shapes go once all details
 * exist.
 */
#include "engine/render/Model.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>
#include <utility>

#include "engine/animation/Skeleton.h"
#include "engine/core/Fields.h"
#include "engine/core/FirstUse.h"
#include "engine/core/Strings.h"
#include "engine/render/Shape.h"

namespace engine {

// A leaf of the tree with everything inherited already settled; its transform is relative to the
// whole model, no longer to its group.
struct PlacedShape {
    Shape shape;
    Mat4 transform{1};
    std::optional<Bone> bone;
    float glow = 0;
    bool fine = false;
};

namespace {

// Limits the copies of a row or a ring, and also a shape's sides and rings.
constexpr int kMostCopies = 256;
// Copies multiply through nested groups: three rows of 256 inside each other would make over 16
// million shapes, though each count is allowed.
constexpr std::size_t kMostShapes = 20000;
// The keys that are looked up by name in this code. ReadShapeFields refuses a key that is neither
// here nor a field of Shape, so a new one has to be added to one of the two.
constexpr std::string_view kPartKeys[] = {"shape", "model",  "parts",  "at",      "turn",    "scale", "color",
                                          "glow",  "bone",   "fine",   "palette", "row",     "ring",  "mirror",
                                          "top",   "colors", "points", "from",    "stripes", "bands", "to"};

/// What a group hands down to its parts.
struct PartContext {
    Mat4 transform{1};
    Color color = kWhite;
    float glow = 0;
    std::optional<Bone> bone;
    bool mirrored = false;
    bool fine = false;
    std::vector<Source> palettes;  // the outermost first
};

// Returns `value` as it came when the key is absent, which serves both for defaults and for what a
// group hands down.
template <class T>
T PartValue(const Source& part, std::string_view key, T value) {
    if (const auto found = part.Find(key)) Load(value, *found);
    return value;
}

Color PartColor(Source source, const PartContext& context) {
    constexpr int kLongestChain = 16;
    // A name may stand for another name: "trim" to "shirt" to "#ff5fa2" takes two hops. The limit
    // on hops ends a palette whose names lead round in a circle.
    for (int hops = 0; source.IsString() && !source.String().starts_with('#'); ++hops) {
        std::optional<Source> entry;
        for (const Source& palette : context.palettes) {
            // The first palette that knows the name wins. Each hop begins again at the outermost,
            // so an outer palette can also replace a name that an inner one refers to.
            if (!entry) entry = palette.Find(source.String());
        }
        if (!entry || hops == kLongestChain) source.Expected("a colour, or the name of one in the palette");
        source = *entry;
    }
    Color color;
    Load(color, source);
    return color;
}

std::vector<Color> PartColors(const Source& part, std::string_view key, const PartContext& context) {
    std::vector<Color> colors;
    if (const auto list = part.Find(key)) {
        for (const Source& item : list->Items()) colors.push_back(PartColor(item, context));
    }
    return colors;
}

int CopyCount(const Source& source) {
    const int count = ToInt(source.Number());
    if (count < 1 || count > kMostCopies) source.Expected("a count from 1 to 256");
    return count;
}

std::vector<Mat4> RowCopies(const Source& part) {
    const auto row = part.Find("row");
    // One copy in place, so that ReadPart can multiply rows by rings without a special case.
    if (!row) return {Mat4(1)};
    const std::vector<Source> items = row->Items();
    if (items.size() != 2) row->Expected("[count, [dx, dy, dz]]");
    Vec3 step{0};
    Load(step, items[1]);
    std::vector<Mat4> copies(CopyCount(items[0]));
    // The first copy is not moved: [3, [2, 0, 0]] gives offsets of 0, 2 and 4 along x.
    for (std::size_t i = 0; i < copies.size(); ++i) copies[i] = glm::translate(Mat4(1), step * static_cast<float>(i));
    return copies;
}

std::vector<Mat4> RingCopies(const Source& part) {
    const auto ring = part.Find("ring");
    if (!ring) return {Mat4(1)};
    const std::vector<Source> items = ring->IsList() ? ring->Items() : std::vector{*ring};
    if (items.empty() || items.size() > 3) ring->Expected("a count, or [count, axis, degrees a step]");
    const int count = CopyCount(items[0]);
    const std::string name = items.size() > 1 ? items[1].String() : "y";
    if (name != "x" && name != "y" && name != "z") items[1].Expected(R"("x", "y" or "z")");
    const Vec3 axis{name == "x", name == "y", name == "z"};
    // By default the copies share a full turn: 6 of them stand 60 degrees apart, the last at 300.
    const float step = items.size() > 2 ? static_cast<float>(items[2].Number()) : 360.f / count;
    std::vector<Mat4> copies;
    for (int i = 0; i < count; ++i) copies.push_back(glm::mat4_cast(AngleAxis(step * i, axis)));
    return copies;
}

Shape::Kind ShapeKind(const Source& name) {
    for (Shape::Kind kind : EnumValues<Shape::Kind>()) {
        // Only the enum's name is lowered, so the asset has to spell it in lower case.
        if (ToLower(EnumName(kind)) == name.String()) return kind;
    }
    // There is no return after this: the function counts on Expected not coming back.
    name.Expected("box, sphere, capsule, cylinder, cone, torus, disc, lathe, prism, star or tube");
}

void ReadShapePoints(Shape& shape, const Source& part) {
    // The kind decides how a point is read, with three numbers for a tube and two for an outline,
    // whose z becomes 0. It must therefore be set before this is called.
    if (shape.kind == Shape::Kind::Tube) {
        shape.points = PartValue(part, "points", shape.points);
    } else if (shape.kind == Shape::Kind::Lathe || shape.kind == Shape::Kind::Prism) {
        for (Vec2 point : PartValue(part, "points", std::vector<Vec2>())) shape.points.emplace_back(point, 0);
    } else {
        return;
    }
    // An outline needs three corners to enclose anything; a tube or lathe needs two points for one
    // stretch.
    if (shape.points.size() < (shape.kind == Shape::Kind::Prism ? 3u : 2u)) part.Expected(R"(more "points")");
}

/// Also refuses the keys that no part has.
Shape ReadShapeFields(const Source& part) {
    Shape shape;
    // Goes through the keys that are present, not the fields, so that a misspelt key is reported
    // at its own place and not silently passed over. This runs for groups too.
    for (const auto& member : part.Members()) {
        bool known = std::ranges::find(kPartKeys, member.first) != std::end(kPartKeys);
        TypeOf<Shape>().ForEachField(&shape, [&](const Field& field, void* value) {
            if (field.name != member.first) return;
            LoadValue(field.type(), value, member.second);
            known = true;
        });
        if (!known) member.second.Expected("one of the keys of a model's part");
    }
    if (std::min(shape.sides, shape.rings) < 0 || std::max(shape.sides, shape.rings) > kMostCopies) {
        part.Expected("sides and rings from 0 to 256");
    }
    // Measures the span and not the ends: [-90, 270] passes, [0, 400] does not.
    if (std::abs(shape.arc.y - shape.arc.x) > 360) part.Expected("an arc of at most 360 degrees");
    return shape;
}

/// Where the part stands in its group. A shape between two points gets its height here.
Mat4 PartPlacement(const Source& part, Shape& shape) {
    Vec3 at = PartValue(part, "at", Vec3(0));
    Quat turn = PartValue(part, "turn", kNoRotation);
    // Either end alone is enough, as the other defaults to the group's origin. From [0, 0, 0] to
    // [0, 0, 2], the centre is [0, 0, 1], the height 2, and up is turned to +z. "at" and "turn"
    // are then overridden, but "scale" still applies.
    if (part.Find("from") || part.Find("to")) {
        const Vec3 from = PartValue(part, "from", Vec3(0)), to = PartValue(part, "to", Vec3(0));
        at = (from + to) / 2.f;
        turn = FromToRotation(kUp, Normalized(to - from));
        shape.size.y = glm::distance(from, to);
    }
    return Compose(at, turn, PartValue(part, "scale", Vec3(1)));
}

// The context is passed by value, so what a part changes reaches its own contents but not its
// siblings.
void ReadPart(const Source& part, PartContext context, std::vector<PlacedShape>& shapes);

void ReadPartContents(const Source& part, Shape shape, const PartContext& context, std::vector<PlacedShape>& shapes) {
    if (const auto name = part.Find("shape")) {
        if (shapes.size() == kMostShapes) part.Expected("fewer shapes in one model");
        shape.kind = ShapeKind(*name);
        ReadShapePoints(shape, part);
        // A star sized [1, 1, 0.3] becomes 0.3 deep. Where x and z are equal, or "depth" is
        // written out, the depth stays as it was read.
        if (shape.kind == Shape::Kind::Star && shape.size.z != shape.size.x && !part.Find("depth")) {
            shape.depth = shape.size.z;
        }
        shape.color = context.color;
        if (const auto top = part.Find("top")) shape.top = PartColor(*top, context);
        shape.stripes = PartColors(part, "stripes", context);
        shape.bands = PartColors(part, "bands", context);
        // The bone is swapped at the leaf, by the final state of `mirrored`, so that a part
        // mirrored twice ends up on its own bone again.
        const auto bone = context.bone && context.mirrored ? Mirrored(*context.bone) : context.bone;
        shapes.push_back({std::move(shape), context.transform, bone, context.glow, context.fine});
    }
    if (const auto name = part.Find("model")) {
        // The included model is read as one more part within this one, so it inherits the
        // transform, colour and palettes.
        Assets().Include(*name, [&](const Source& model) { ReadPart(model, context, shapes); });
    }
    if (const auto list = part.Find("parts")) {
        for (const Source& item : list->Items()) ReadPart(item, context, shapes);
    }
}

void ReadPart(const Source& part, PartContext context, std::vector<PlacedShape>& shapes) {
    Shape shape = ReadShapeFields(part);
    if (!part.Find("shape") && !part.Find("model") && !part.Find("parts")) {
        part.Expected(R"(a "shape", a "model" or "parts")");
    }
    if (const auto palette = part.Find("palette")) {
        // Pushed last, and so asked last. This has to come before any colour is read, since the
        // part's own "color" may name an entry of its own palette.
        context.palettes.push_back(palette->IsString() ? Assets().Open(*palette) : *palette);
    }
    if (const auto color = part.Find("color")) context.color = PartColor(*color, context);
    context.glow = PartValue(part, "glow", context.glow);
    context.bone = PartValue(part, "bone", context.bone);
    context.fine = PartValue(part, "fine", context.fine);

    // `group` is saved because the loop overwrites the context's transform for every copy.
    // PartPlacement may also set the shape's height, so it has to run before the shape is handed
    // on.
    const Mat4 group = context.transform, placement = PartPlacement(part, shape);
    const std::vector<Mat4> ring = RingCopies(part), row = RowCopies(part);
    const std::vector<Color> colors = PartColors(part, "colors", context);
    const int sides = PartValue(part, "mirror", false) ? 2 : 1;
    // Flips the flag instead of setting it: inside a group that is already mirrored, the twin
    // counts as unmirrored.
    for (int side = 0; side < sides; ++side, context.mirrored = !context.mirrored) {
        // The flip is outermost, across the group's x, so the twin of a part at x = 0.3 stands at
        // -0.3, with its rows and rings reversed too.
        const Mat4 frame = glm::scale(group, {side == 0 ? 1 : -1, 1, 1});
        for (std::size_t copy = 0; copy < ring.size() * row.size(); ++copy) {
            // Read from the right: the part is placed, shifted along the row, then turned about
            // the group's origin, so a ring carries whole rows around. The row runs fastest: with
            // a row of 3, copy 4 is the second of the row at the second step of the ring.
            context.transform = frame * ring[copy / row.size()] * row[copy % row.size()] * placement;
            // Takes precedence over "color". The count starts anew for the mirrored side, so twins
            // match in colour.
            if (!colors.empty()) context.color = colors[copy % colors.size()];
            ReadPartContents(part, shape, context, shapes);
        }
    }
}

// Exact equality, with no tolerance. Bounds and `skinned` need no check, as Changed derives them
// from the vertices.
bool SameTriangles(const Mesh& one, const Mesh& other) {
    const auto sameVertex = [](const Mesh::Vertex& a, const Mesh::Vertex& b) {
        return a.position == b.position && a.normal == b.normal && a.color == b.color && a.bone == b.bone &&
               a.glow == b.glow;
    };
    return one.indices == other.indices && std::ranges::equal(one.vertices, other.vertices, sameVertex);
}

}  // namespace

// These are defined here because the header only declares PlacedShape, while a vector of it needs
// the full type to be copied or destroyed. A copied model shares the meshes that are already
// built.
Model::Model() = default;
Model::~Model() = default;
Model::Model(const Model&) = default;
Model& Model::operator=(const Model&) = default;

void Model::LoadFrom(const Source& source) {
    shapes_.clear();
    // Without this, GetMesh would go on returning the meshes of the earlier source.
    meshes_ = {};
    source_ = source;
    ReadPart(source, {}, shapes_);
    // Held until every detail is built, which for some models is never; doubling as the shapes were read left up to
    // half of the room unused.
    shapes_.shrink_to_fit();
}

void Model::Prepare(int details) const {
    for (int detail = 0; detail < std::min(details, kDetailCount); ++detail) GetMesh(detail);
}

const std::shared_ptr<Mesh>& Model::GetMesh(int detail) const {
    constexpr std::array<float, kDetailCount> kFineness{1, 0.35f, 0.13f};
    // Out of range values are accepted: 5 gives the coarsest mesh, -1 the full one.
    detail = std::clamp(detail, 0, kDetailCount - 1);
    // A reference to the slot itself, so the assignments below fill the cache, and the reference
    // returned to the caller changes if LoadFrom empties that slot.
    std::shared_ptr<Mesh>& mesh = meshes_[detail];
    if (mesh) return mesh;

    FirstUse().Note("mesh", "{} at detail {}", source_ ? source_->Location() : "", detail);
    mesh = std::make_shared<Mesh>();
    // Every model's meshes are held at each detail for as long as the game runs, so they take the room they fill and
    // no more: the pieces are made first, and counted.
    std::vector<std::pair<Mesh, const PlacedShape*>> pieces;
    std::size_t vertexCount = 0, indexCount = 0;
    for (const PlacedShape& placed : shapes_) {
        if (placed.fine && detail == kDetailCount - 1) continue;
        // The cube root of the change in volume is a mean scale, so that the number of sides suits
        // the size in the model: doubling every axis gives a determinant of 8 and a scale of 2.
        // The determinant of a mirrored part is negative, hence the abs.
        const float scale = std::cbrt(std::abs(glm::determinant(glm::mat3(placed.transform))));
        // This reference holds until the next emplace_back, which may move the pieces. The pointer
        // to `placed` lasts longer, as `shapes_` is left alone until the pieces have been
        // appended.
        Mesh& piece = pieces.emplace_back(placed.shape.Tessellate(scale, kFineness[detail]), &placed).first;
        for (Mesh::Vertex& vertex : piece.vertices) {
            // Shifted by one, because 0 stands for no bone.
            vertex.bone = placed.bone ? 1 + static_cast<int>(*placed.bone) : 0;
            vertex.glow = static_cast<std::uint8_t>(Clamp01(placed.glow) * 255);
        }
        vertexCount += piece.vertices.size();
        // Rounded down to whole triangles, the same as Append adds.
        indexCount += piece.indices.size() / 3 * 3;
    }
    mesh->vertices.reserve(vertexCount);
    mesh->indices.reserve(indexCount);
    for (const auto& [piece, placed] : pieces) mesh->Append(piece, placed->transform);
    mesh->Changed();
    // A model whose shapes are all too plain to lose anything far away has one mesh for each of those details.
    for (const std::shared_ptr<Mesh>& other : meshes_) {
        // The slot being filled is in the array too, so it must not be compared with itself. On a
        // match the new mesh is dropped and both details share one, and with it one GPU copy.
        if (other && other != mesh && SameTriangles(*other, *mesh)) {
            mesh = other;
            break;
        }
    }
    // The shapes are needed for nothing else.
    if (std::ranges::all_of(meshes_, [](const auto& built) { return built != nullptr; })) {
        // Swapping with an empty vector gives the memory back, which clear() would not. From now
        // on every call returns early with a finished mesh, until LoadFrom reads the shapes anew.
        std::vector<PlacedShape>().swap(shapes_);
    }
    return mesh;
}

}  // namespace engine
