/*
 * Fits the ground to a level and dresses it with props and ad drones. UpdateLevelBorder centres
 * and stretches the ground over the level's pieces, then has CreateProps place holders beside
 * them; UpdateLevelHeight comes afterwards. Holders move between `propPool` and `activePropList`
 * and are hidden and reused, not destroyed. Each keeps its default prop for good, while
 * ChangePropTypes may cover it with a character's prop that goes when the holder is cleared.
 */
#include "game/level/EnviorenmentController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/render/Renderer.h"

namespace game {

namespace {

constexpr float kGroundShiftFromFinish = 127;
// A holder goes to every fifth piece, on alternating sides: 12 pieces give holders at 0, 5 and 10,
// to the right, left and right.
constexpr std::size_t kGroundsPerProp = 5;

engine::Node& AddRandomProp(const std::vector<engine::Template>& templates, engine::Node& holder) {
    engine::Node& prop = engine::Random().Pick(templates).Instantiate(&holder);
    // Puts the prop exactly on its holder, whatever position its template was saved with.
    prop.SetLocalPosition(engine::Vec3(0));
    return prop;
}

// Does not reset the reference, and ClearProps and GetProp drop the same item one after the other,
// so the test depends on a reference reading as empty once its node is gone.
void DropCharacterProp(EnviorenmentController::PropItem& item) {
    if (item.characterProp) item.characterProp->DestroyNow();
}

}  // namespace

void EnviorenmentController::CharacterEnvironmentPropPair::Describe(engine::Fields<CharacterEnvironmentPropPair>& f) {
    f("envPrefab", &CharacterEnvironmentPropPair::envPrefab);
}

void EnviorenmentController::Describe(engine::Fields<EnviorenmentController>& f) {
    f("ground", &EnviorenmentController::ground);
    f("finishManager", &EnviorenmentController::finishManager);
    f("droneAdPrefab", &EnviorenmentController::droneAdPrefab);
    f("adOffset", &EnviorenmentController::adOffset);
    f("adAngle", &EnviorenmentController::adAngle);
    f("propPrefabs", &EnviorenmentController::propPrefabs);
    f("propPairs", &EnviorenmentController::propPairs);
    f("propDistance", &EnviorenmentController::propDistance);
}

// Taken once, before a level moves the ground. Later heights are measured from it, so they do not
// add up from level to level.
void EnviorenmentController::OnCreate() { defaultGroundHeight = ground->Position().y; }

void EnviorenmentController::UpdateLevelBorder(const Grounds& stages) {
    // The list needs at least one piece, as `at(0)` throws on an empty one. Starting from a real
    // piece keeps the box to the pieces alone.
    engine::Bounds bounds = stages.at(0)->WorldBounds();
    for (const auto& piece : stages) bounds = bounds.Union(piece->WorldBounds());
    center = {bounds.center.x, defaultGroundHeight, bounds.center.z};
    // Shifts `center`, so it has to run after the centre is computed and before the ground is
    // moved there.
    UpdateFinishBorder();
    ground->SetPosition(center);
    // A level 400 long gives a scale of 400 * 0.1 + 30 = 70. This must be set before CreateProps,
    // which divides by it.
    ground->SetLocalScale({bounds.Size().x * 0.1f + 30, 1, bounds.Size().z * 0.1f + 30});
    CreateProps(stages);
}

void EnviorenmentController::UpdateFinishBorder() {
    for (const engine::Vec3 axis : {engine::kForward, -engine::kForward, engine::kRight, -engine::kRight}) {
        // Above 0.9 the finish faces within about 26 degrees of the axis, so at most one of the
        // four can match. The centre then moves 127 against that direction; with a diagonal finish
        // it stays.
        if (glm::dot(finishManager->Forward(), axis) > 0.9f) center -= axis * kGroundShiftFromFinish;
    }
}

void EnviorenmentController::UpdateLevelHeight(float height) {
    ground->SetPosition(engine::Axis::Y, defaultGroundHeight + height);
}

void EnviorenmentController::CreateProps(const Grounds& stages) {
    // Returns the last level's holders to the pool first, so that they are reused before new ones
    // are created.
    ClearProps();
    float side = 1;
    for (std::size_t i = 0; i < stages.size(); i += kGroundsPerProp, side = -side) {
        const engine::Node& piece = stages[i]->node();
        const engine::Vec3 place = piece.Position() + piece.Right() * propDistance * side;
        engine::Node& holder = GetProp();
        // Only x and z come from the road piece; the holder keeps its own height, so props do not
        // climb with the road.
        holder.SetPosition({place.x, holder.Position().y, place.z});
        holder.SetLocalScale(1.f / ground->LocalScale());  // the ground is stretched to the level, its props are not
    }
}

// A new holder also goes through the pool, so both cases leave by the same path. Its default prop
// is picked at random once and stays with it on reuse.
engine::Node& EnviorenmentController::GetProp() {
    if (propPool.empty()) {
        engine::Node& holder = engine::Node::Create("propParent", ground.Get());
        engine::Node& prop = AddRandomProp(propPrefabs, holder);
        prop.name = "prop";
        propPool.push_back({holder, prop, nullptr});
    }
    PropItem& item = activePropList.emplace_back(propPool.front());
    propPool.erase(propPool.begin());
    DropCharacterProp(item);
    item.propItem->SetActive(true);
    // ChangePropTypes may have hidden it while the holder was last in use.
    item.defaultProp->SetActive(true);
    return *item.propItem;
}

void EnviorenmentController::ClearProps() {
    for (PropItem& item : activePropList) {
        item.propItem->SetActive(false);
        DropCharacterProp(item);
        propPool.push_back(item);
    }
    activePropList.clear();
}

void EnviorenmentController::ChangePropTypes(CharacterType id) {
    const CharacterEnvironmentPropPair* props = propPairs.TryGetValue(id);
    // Without a prefab to pick from, the props stay as they are.
    if (!props || props->envPrefab.empty()) return;
    // Pooled holders are left out: they come back into use only for a new level, which starts with the default props.
    for (PropItem& item : activePropList) {
        // A second change in the same level would otherwise leave two character props on one
        // holder.
        DropCharacterProp(item);
        item.characterProp = AddRandomProp(props->envPrefab, *item.propItem);
        item.defaultProp->SetActive(false);
    }
}

void EnviorenmentController::AddADDrone(const Grounds& stages) {
    // The member is emptied before the old drones are destroyed, and a drone that is already gone
    // is skipped.
    for (const auto& drone : std::exchange(drones, {})) {
        if (drone) drone->Destroy();
    }
    const int count = static_cast<int>(stages.size());
    for (const auto& [share, side] : {std::pair(0.3f, 1.f), std::pair(0.6f, -1.f)}) {
        // With 10 pieces the drones go to pieces 4 and 7. The upper limit matters on short levels:
        // with a single piece both use index 0.
        const int index = std::min(engine::ToInt(static_cast<float>(count) * share) + 1, count - 1);
        const engine::Node& piece = stages.at(index)->node();
        const engine::Vec3 position = piece.Position() + piece.Right() * adOffset.x * side + piece.Up() * adOffset.y;
        // The drone first looks along the road and is then turned about the up axis, with the
        // angle mirrored for the left side.
        const engine::Quat facing =
            engine::AngleAxis(adAngle * side, engine::kUp) * engine::LookRotation(piece.Forward());
        drones.emplace_back(droneAdPrefab.Instantiate(position, facing, &node()));
    }
}

}  // namespace game
