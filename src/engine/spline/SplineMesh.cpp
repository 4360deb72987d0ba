/*
 * Builds a renderer's mesh by pulling profiles and repeating models along a spline. OnCreate asks
 * ShapeKey whether the mesh can be shared, then takes a living one from a map of weak pointers, or
 * builds one and records it there. Rebuild does the building: Frames samples the curve, strips are
 * drawn between neighbouring frames, and rows set a model at each of their own. A mesh marked by
 * shared_ must not be altered, so Rebuild replaces it before writing.
 */
#include "engine/spline/SplineMesh.h"

#include <algorithm>
#include <map>

namespace engine {
namespace {

/// Meshes built along splines, by what they were built from. A mesh lasts as long as a renderer draws it.
struct SharedSplineMeshes {
    std::map<std::pair<std::vector<float>, std::vector<const Model*>>, std::weak_ptr<Mesh>> byShape;
};

/// The outward normal of the profile's edge from point `edge` to the next; zero where there is no such edge.
Vec2 EdgeNormal(const std::vector<Vec2>& profile, std::size_t edge) {
    // AddSegment asks for point - 1 even at point 0, which wraps round to the largest size_t and
    // ends here. A smooth profile's outermost points thus take the normal of their one edge.
    if (edge >= profile.size() - 1) return Vec2(0);
    const Vec2 along = Normalized(profile[edge + 1] - profile[edge]);
    // A quarter turn to the left: an edge running right, (1, 0), faces up, (0, 1).
    return {-along.y, along.x};
}

void AddSegment(Mesh& mesh, const std::vector<Vec2>& profile, bool smooth, const Mat4& near, const Mat4& far,
                Color color) {
    for (std::size_t edge = 0; edge + 1 < profile.size(); ++edge) {
        // An edge has four vertices of its own: near and far at its first point, then near and far
        // at its second. They are not shared with neighbours, so normals can break at an edge and
        // colors at a segment. The triangles are 0 1 2 and 2 1 3.
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        for (std::size_t point : {edge, edge + 1}) {
            const Vec2 normal =
                smooth ? EdgeNormal(profile, point - 1) + EdgeNormal(profile, point) : EdgeNormal(profile, edge);
            for (const Mat4* frame : {&near, &far}) {
                mesh.vertices.push_back({.position = *frame * Vec4(profile[point], 0, 1),
                                         .normal = Normalized(Vec3(*frame * Vec4(normal, 0, 0))),
                                         .color = color.Packed()});
            }
        }
        for (std::uint32_t corner : {0, 1, 2, 2, 1, 3}) mesh.indices.push_back(first + corner);
    }
}

void AddStrip(Mesh& mesh, const SplineMesh::Strip& strip, const std::vector<Mat4>& frames) {
    // Flipping x alone would make the profile run from right to left and turn its faces inward, so
    // the order is reversed too: (1, 0), (2, 1) becomes (-2, 1), (-1, 0).
    std::vector<Vec2> mirrored(strip.profile.rbegin(), strip.profile.rend());
    for (Vec2& point : mirrored) point.x = -point.x;
    for (std::size_t i = 0; i + 1 < frames.size(); ++i) {
        const Color color = strip.colors.empty() ? kWhite : strip.colors[i % strip.colors.size()];
        AddSegment(mesh, strip.profile, strip.smooth, frames[i], frames[i + 1], color);
        if (strip.mirror) AddSegment(mesh, mirrored, strip.smooth, frames[i], frames[i + 1], color);
    }
}

}  // namespace

void SplineMesh::Strip::Describe(Fields<Strip>& f) {
    f("profile", &Strip::profile)("colors", &Strip::colors)("mirror", &Strip::mirror)("smooth", &Strip::smooth);
}

void SplineMesh::Row::Describe(Fields<Row>& f) {
    f("model", &Row::model)("spacing", &Row::spacing)("offset", &Row::offset)("mirror", &Row::mirror);
}

void SplineMesh::Describe(Fields<SplineMesh>& f) {
    f("spline", &SplineMesh::spline)("strips", &SplineMesh::strips)("rows", &SplineMesh::rows);
    f("segmentLength", &SplineMesh::segmentLength)("segmentCount", &SplineMesh::segmentCount)("range",
                                                                                              &SplineMesh::range);
}

/// The curve's frames in this node's space, at the ends of `count` equal stretches moved on by `shift` of one.
std::vector<Mat4> SplineMesh::Frames(const Spline& curve, int count, float shift) const {
    std::vector<Mat4> frames;
    const Mat4 toLocal = glm::inverse(node().WorldMatrix());
    // For a count of 4, a shift of 0 gives five frames at 0, 0.25, 0.5, 0.75 and 1 of the range,
    // and a shift of 0.5 gives four in the middles, from 0.125 to 0.875.
    for (int i = 0; i + shift <= count; ++i) {
        const SplineSample at =
            curve.Evaluate(Lerp(range.x, range.y, (static_cast<float>(i) + shift) / static_cast<float>(count)));
        frames.push_back(toLocal * Mat4(Vec4(at.right, 0), Vec4(at.up, 0), Vec4(at.forward, 0), Vec4(at.position, 1)));
    }
    return frames;
}

std::vector<float> SplineMesh::ShapeKey() const {
    // Frames are made level with the world, so a turn about its up or a move of the spline's node leaves the mesh, in
    // this node's space, as it is; a tilt or a scale of the spline's node does not, nor do the nodes in between.
    const Node& curveNode = spline->node();
    // The walks below climb until they meet the spline's node, so this node has to be inside it.
    if (!node().IsInside(curveNode) || curveNode.WorldScale() != Vec3(1)) return {};
    std::vector<float> key;
    const auto add = [&key](auto... values) { (key.push_back(static_cast<float>(values)), ...); };
    const auto addVec = [&add](auto vector) {
        for (int i = 0; i < vector.length(); ++i) add(vector[i]);
    };
    // The world's up as the spline's node sees it changes with a tilt, but not with a turn about
    // that up.
    addVec(curveNode.DirectionToLocal(kUp));
    int depth = 0;
    for (const Node* step = &node(); step != &curveNode; step = step->Parent()) ++depth;
    add(depth);
    for (const Node* step = &node(); step != &curveNode; step = step->Parent()) {
        addVec(step->LocalPosition());
        addVec(
            Vec4(step->LocalRotation().x, step->LocalRotation().y, step->LocalRotation().z, step->LocalRotation().w));
        addVec(step->LocalScale());
    }
    // The flags tell a direction that is not set from one set to zero.
    add(spline->linear, spline->startDirection.has_value(), spline->endDirection.has_value());
    addVec(spline->startDirection.value_or(Vec3(0)));
    addVec(spline->endDirection.value_or(Vec3(0)));
    add(spline->Points().size());
    for (const Vec3& point : spline->Points()) addVec(point);
    add(segmentLength, segmentCount, range.x, range.y, strips.size(), rows.size());
    for (const Strip& strip : strips) {
        // Sizes go ahead of the lists they measure, so that two different sets of strips cannot
        // run together into the same numbers.
        add(strip.mirror, strip.smooth, strip.profile.size(), strip.colors.size());
        for (const Vec2& point : strip.profile) addVec(point);
        for (const Color& color : strip.colors) add(color.r, color.g, color.b, color.a);
    }
    for (const Row& row : rows) add(row.spacing, row.offset.x, row.offset.y, row.mirror);
    return key;
}

void SplineMesh::OnCreate() {
    if (!spline) spline = node().GetInParents<Spline>();
    MeshRenderer& renderer = node().GetOrAdd<MeshRenderer>();
    // A renderer that already has a mesh does not share: the empty key leads to Rebuild, which
    // fills that mesh in place.
    std::vector<float> key = renderer.mesh ? std::vector<float>{} : ShapeKey();
    if (key.empty()) return Rebuild();
    std::vector<const Model*> models;
    for (const Row& row : rows) models.push_back(row.model.get());

    auto& byShape = Shared<SharedSplineMeshes>().byShape;
    std::pair shape{std::move(key), std::move(models)};
    if (const auto found = byShape.find(shape); found != byShape.end()) renderer.mesh = found->second.lock();
    if (!renderer.mesh) {
        // Dead entries are swept out just when a new mesh is to be built, so finding a living one
        // costs no sweep.
        std::erase_if(byShape, [](const auto& entry) { return entry.second.expired(); });
        Rebuild();
        byShape[std::move(shape)] = renderer.mesh;
    }
    // Set after Rebuild, which must still write to the new mesh. The copy that built it is marked
    // too, as later copies may draw the same one.
    shared_ = true;
}

void SplineMesh::Rebuild() {
    if (!spline) spline = node().GetInParents<Spline>();
    const float length = spline->Length(range.x, range.y);
    const auto stretches = [length](float each) {
        // A length of 7 with 3 for each gives 2 stretches of 3.5. The floor of 0.05 prevents a
        // division by zero, and even a very short curve gets one stretch.
        return std::max(1, ToInt(std::round(length / std::max(each, 0.05f))));
    };

    MeshRenderer& renderer = node().GetOrAdd<MeshRenderer>();
    // A shared mesh is left to the other copies; one of its own is emptied and filled again.
    if (!renderer.mesh || std::exchange(shared_, false)) renderer.mesh = std::make_shared<Mesh>();
    Mesh& mesh = *renderer.mesh;
    mesh.vertices.clear();
    mesh.indices.clear();

    const std::vector<Mat4> frames = Frames(*spline, segmentCount > 0 ? segmentCount : stretches(segmentLength), 0);
    for (const Strip& strip : strips) AddStrip(mesh, strip, frames);
    for (const Row& row : rows) {
        if (!row.model) continue;
        const Mat4 place = Compose(Vec3(row.offset, 0), kNoRotation, Vec3(1));
        // The twin is turned half round, not reflected, so its triangles keep their winding.
        const Mat4 twin = Compose({-row.offset.x, row.offset.y, 0}, AngleAxis(180, kUp), Vec3(1));
        // Models stand in the middles of their stretches: along a length of 10 with a spacing of
        // 2, at 1, 3, 5, 7 and 9.
        for (const Mat4& frame : Frames(*spline, stretches(row.spacing), 0.5f)) {
            mesh.Append(*row.model->GetMesh(), frame * place);
            if (row.mirror) mesh.Append(*row.model->GetMesh(), frame * twin);
        }
    }
    mesh.Changed();
}

}  // namespace engine
