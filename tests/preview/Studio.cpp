/*
 * Renders assets or a scene off screen and joins the pictures to one sheet. For assets, Shoot
 * collects the subjects and builds a fresh set for each picture: Stage puts the subject in,
 * Animate runs it to the wanted time, and Frame aims the camera before the capture. A scene is
 * loaded once and simply stepped on from picture to picture. An engine::App must exist throughout,
 * since time advances through App::Current.
 */
#include "Studio.h"

#include <fmt/format.h>

#include <glm/gtx/component_wise.hpp>

#include "engine/animation/Animator.h"
#include "engine/camera/Camera.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/platform/Device.h"
#include "engine/render/FrameStats.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace preview {
namespace {

constexpr float kFieldOfView = 30;

// Stage, Frame and ShootCell find these nodes by name, so a rename here must be made there too.
// The sprite node stays inactive until Stage fills it.
constexpr const char* kSet = R"({ "children": [
    { "name": "Camera", "components": { "Camera": { "farPlane": 400 } } },
    { "name": "Sun", "components": { "Light": {}, "Sky": { "hazeStart": 100, "hazeEnd": 400 } } },
    { "name": "Floor", "components": { "MeshRenderer": { "model":
        { "shape": "box", "size": [300, 1, 300], "at": [0, -0.51, 0], "color": "#d9d4f2" } } } },
    { "name": "Stage" },
    { "name": "Canvas", "components": { "Canvas": {} } },
    { "name": "Captions", "components": { "Canvas": { "referenceSize": [300, 300], "sortOrder": 9999 } }, "children": [
        { "name": "Sprite", "position": [0, 16, 0], "active": false,
          "components": { "UiRect": { "size": [250, 230] }, "Image": { "preserveAspect": true } } },
        { "name": "Text", "position": [0, 20, 0], "components": { "UiRect": { "anchor": [0.5, 0], "size": [290, 30] },
          "Text": { "style": { "size": 22, "outline": 0.12 } } } } ] } ] })";

/// Whether the value is one asset of the kind, and not a file of them.
bool IsOneOfKind(const engine::Source& source, Kind kind) {
    // A plain string passes for any kind, while a list or a number does not.
    if (!source.IsObject()) return source.IsString();
    const auto hasAny = [&](std::initializer_list<const char*> keys) {
        return std::ranges::any_of(keys, [&](const char* key) { return source.Find(key).has_value(); });
    };
    // Told apart by keys alone, so a file of models must not name one of them "shape", "parts" or
    // "model", or the file is taken for a single model.
    if (kind == Kind::Models) return hasAny({"shape", "parts", "model"});
    return kind == Kind::Sprites ? hasAny({"layers", "include"}) : hasAny({"include", "components", "children"});
}

void StepFor(float seconds) {
    // The bound is inclusive, so 0 seconds still give one step, and 0.5 seconds give 31. A clearly
    // negative time gives none.
    for (int frame = 0; frame <= engine::ToInt(seconds * 60); ++frame) engine::App::Current().Step(1.f / 60);
}

// Needs at least one cell, and all of them of the first one's size.
engine::Picture JoinCells(const std::vector<engine::Picture>& cells, int columns) {
    const int count = static_cast<int>(cells.size()), width = cells[0].width, height = cells[0].height;
    // Aims at a sheet about 1.4 times as wide as it is high. Six square cells give the root of
    // 8.4, about 2.9, and so 3 columns.
    if (columns <= 0) columns = engine::ToInt(std::ceil(std::sqrt(1.4f * count * height / width)));
    columns = std::min(columns, count);
    engine::Picture sheet{columns * width, (count + columns - 1) / columns * height};
    // White shows wherever the last row has fewer cells than columns.
    sheet.pixels.assign(static_cast<std::size_t>(sheet.width) * sheet.height, 0xffffffff);
    for (int i = 0; i < count; ++i) {
        for (int y = 0; y < height; ++y) {
            // Copies one line of pixels. With 3 columns of 260 by 260 cells, cell 4 belongs in row
            // 1, column 1, so its first line starts at pixel 260 * 780 + 260 = 203060.
            std::copy_n(&cells[i].pixels[y * width], width,
                        &sheet.pixels[(i / columns * height + y) * sheet.width + i % columns * width]);
        }
    }
    return sheet;
}

}  // namespace

Studio::Studio(Request request) : request_(std::move(request)) {
    const bool wholeScreen = request_.kind == Kind::Ui || request_.kind == Kind::Scene || request_.eye;
    if (request_.cell.x <= 0) request_.cell = wholeScreen ? engine::Vec2(540, 960) : engine::Vec2(260);
    // Without an entry here the loop over triggers in Shoot would not run, and there would be no
    // picture.
    if (request_.triggers.empty()) request_.triggers = {""};
    engine::Screen().size = request_.cell;
}

engine::Picture Studio::Shoot() {
    std::vector<engine::Picture> cells;
    if (request_.kind == Kind::Scene) {
        engine::CurrentScene().Load(request_.names.at(0));
        for (float seconds : request_.seconds) cells.push_back(ShootScene(seconds));
        return JoinCells(cells, request_.columns);
    }
    for (const Subject& subject : FindSubjects()) {
        for (const std::string& trigger : request_.triggers) {
            // The product of all three lists: 2 subjects, 2 triggers and 3 times make 12 cells,
            // with the times side by side.
            for (float seconds : request_.seconds) cells.push_back(ShootCell(subject, trigger, seconds));
        }
    }
    // JoinCells reads the first cell, so an empty list has to stop here.
    if (cells.empty()) throw engine::LoadError("there is nothing of that kind in these assets");
    return JoinCells(cells, request_.columns);
}

std::vector<Studio::Subject> Studio::FindSubjects() {
    std::vector<Subject> subjects;
    for (const std::string& name : request_.names) {
        const bool inPlace = name.starts_with('{');
        const engine::Source source = inPlace ? Define(name) : engine::Assets().Open(name);
        // Keeps what follows the last slash or hash. With neither, npos + 1 wraps to 0 and the
        // whole name stays.
        const std::string caption = inPlace ? "" : name.substr(name.find_last_of("/#") + 1);
        if (source.IsList()) {
            // Items of a list are taken without a check of their kind, and they share one caption.
            for (const engine::Source& item : source.Items()) subjects.push_back({caption, item});
        } else if (IsOneOfKind(source, request_.kind)) {
            subjects.push_back({caption, source});
        } else {
            for (const auto& [key, member] : source.Members()) {
                // Members of another kind are skipped silently, which allows mixed files.
                if (IsOneOfKind(member, request_.kind)) subjects.push_back({std::string(key), member});
            }
        }
    }
    return subjects;
}

engine::Picture Studio::ShootScene(float seconds) {
    // Times count from the start of the app and not from the last picture, so they should be given
    // in rising order. For a time that has already passed, nothing is stepped and the present
    // moment is shown again.
    StepFor(seconds - static_cast<float>(engine::Time().realNow));
    if (engine::Camera* camera = engine::Camera::Main(); camera && request_.eye) {
        // Set after the stepping, so that a camera moved by the scene itself can't undo it before
        // the capture.
        camera->node().SetPosition(*request_.eye);
        camera->node().SetForward(request_.target.value_or(engine::Vec3(0)) - *request_.eye);
    }
    engine::Picture picture = host_.Capture();
    fmt::print("{} triangles, {} draws\n", engine::LastFrameStats().triangles, engine::LastFrameStats().draws);
    return picture;
}

// A new set for each picture keeps poses and particles of one cell out of the next. Frame comes
// after Animate because it measures the subject in the pose that will be shown.
engine::Picture Studio::ShootCell(const Subject& subject, const std::string& trigger, float seconds) {
    engine::Node& set = Spawn(kSet, nullptr);
    engine::Node& staged = Stage(subject, set);
    Animate(staged, trigger, seconds);
    Frame(staged, set);

    // A trigger replaces the subject's name, and the time appears only if there are several. The
    // result may read "Wave 0.5s (1200)", with the triangles in brackets.
    std::string caption = trigger.empty() ? subject.caption : trigger;
    if (request_.seconds.size() > 1) caption += fmt::format(" {}s", seconds);
    std::size_t triangles = 0;
    for (const auto& renderer : staged.GetAllInChildren<engine::MeshRenderer>()) {
        if (const engine::Mesh* mesh = renderer->CurrentMesh()) triangles += mesh->indices.size() / 3;
    }
    if (triangles > 0) caption += fmt::format(" ({})", triangles);
    if (request_.kind != Kind::Ui) set.Find("Captions/Text")->Get<engine::Text>()->text = caption;

    engine::Picture picture = host_.Capture();
    // Removed at once, or this set would still stand in the next picture.
    set.DestroyNow();
    return picture;
}

// Returns the node under which Animate and Frame search. For all but sprites that is the whole
// stage, so a template given by --on is animated and framed along with the subject.
engine::Node& Studio::Stage(const Subject& subject, engine::Node& set) {
    if (request_.kind == Kind::Sprites) {
        engine::Node& node = *set.Find("Captions/Sprite");
        node.Get<engine::Image>()->sprite = engine::Assets().Load<engine::Sprite>(subject.source);
        node.SetActive(true);
        return node;
    }
    engine::Node& stage = *set.Find(request_.kind == Kind::Ui ? "Canvas" : "Stage");
    engine::Node* parent = &stage;
    if (!request_.on.empty()) {
        // "people/Rig:Head" means the node Head in the template people/Rig. Without a colon the
        // subject goes directly under the template's root.
        const std::size_t colon = request_.on.find(':');
        parent = &engine::Template::Named(request_.on.substr(0, colon)).Instantiate(parent);
        if (colon != std::string::npos) parent = parent->FindDescendant(request_.on.substr(colon + 1));
        if (!parent) throw engine::LoadError("--on: expected a node of that name in the template");
    }
    if (request_.kind == Kind::Models) {
        auto& renderer = engine::Node::Create("Model", parent).Add<engine::MeshRenderer>();
        renderer.model = engine::Assets().Load<engine::Model>(subject.source);
        renderer.castsShadow = true;
    } else {
        engine::Template loaded;
        loaded.LoadFrom(subject.source);
        loaded.Instantiate(parent).SetActive(true);
    }
    return stage;
}

void Studio::Animate(engine::Node& subject, const std::string& trigger, float seconds) {
    for (const auto& animator : subject.GetAllInChildren<engine::Animator>()) {
        // Parameters are set before the trigger, so a transition that depends on them finds the
        // new values.
        for (const auto& [name, value] : request_.parameters) animator->SetFloat(name, value);
        if (!trigger.empty()) animator->Trigger(trigger);
    }
    for (const auto& particles : subject.GetAllInChildren<engine::ParticleSystem>()) particles->Play();
    StepFor(seconds);
}

void Studio::Frame(engine::Node& subject, engine::Node& set) {
    std::optional<engine::Bounds> found;
    for (const auto& renderer : subject.GetAllInChildren<engine::Renderer>()) {
        // Particles don't count towards the bounds, so a spreading effect doesn't push the camera
        // away.
        if (dynamic_cast<engine::ParticleSystem*>(renderer.Get())) continue;
        found = found ? found->Union(renderer->WorldBounds()) : renderer->WorldBounds();
    }
    // With nothing to measure, a fixed box at the origin still gives the camera a distance.
    const engine::Bounds bounds = found.value_or(engine::Bounds{engine::Vec3(0), engine::Vec3(1.8f)});

    engine::Node& floor = *set.Find("Floor");
    if (request_.water) {
        floor.Get<engine::MeshRenderer>()->material = {engine::Material::Surface::Water, {0.2f, 1, 0.95f}};
    } else {
        // The floor sinks to a subject that reaches below 0, but doesn't rise to one that hovers:
        // a lowest point of -0.5 gives -0.5, and 0.3 gives 0.
        floor.SetPosition(engine::Axis::Y, std::min(0.f, bounds.Min().y));
    }

    // Lies between the largest half side and the half diagonal, with some margin. Extents of (1,
    // 1, 1) give (1.73 + 1) * 0.56 = 1.53, and a zoom of 2 halves that.
    const float radius = (glm::length(bounds.extents) + glm::compMax(bounds.extents)) * 0.56f / request_.zoom;
    const engine::Vec3 target = request_.target.value_or(bounds.center - engine::kUp * radius * 0.1f);
    const engine::Vec3 back = engine::Euler({-request_.angle.y, request_.angle.x, 0}) * engine::kForward;
    engine::Node& camera = *set.Find("Camera");
    // At this distance the radius fills half the field of view: 1.53 / tan(15°) is about 5.7. An
    // explicit eye overrides it, and then the camera keeps its own field of view.
    camera.SetPosition(request_.eye.value_or(target + back * radius / std::tan(glm::radians(kFieldOfView / 2))));
    camera.SetForward(target - camera.Position());
    if (!request_.eye) camera.Get<engine::Camera>()->fieldOfView = kFieldOfView;
    // The sun turns with the camera, so the light falls alike from any angle. The camera's
    // direction must therefore be set first.
    set.Find("Sun")->SetRotation(engine::Euler({50, camera.LocalEuler().y + 35, 0}));
}

engine::Node& Studio::Spawn(const std::string& json, engine::Node* parent) {
    engine::Template loaded;
    loaded.LoadFrom(Define(json));
    return loaded.Instantiate(parent);
}

engine::Source Studio::Define(const std::string& json) {
    // The counter gives every text its own name, so a later one can't clash with an earlier one
    // that is still in use.
    const std::string name = fmt::format("preview{}", ++defined_);
    engine::Assets().Define(name, json);
    return engine::Assets().Open(name);
}

}  // namespace preview
