/*
 * Builds the landing strip from bands laid end to end along z, puts golds on the ramp curves, and
 * tells which multiplier a place on the strip has. InitFinish fills currentParts in strip order,
 * and later queries walk that list. Ramp golds enter collectedGolds when taken, so that
 * RefleshFinish can bring them back.
 */
#include "game/finish/FinishManager.h"

#include <algorithm>

#include "engine/core/Fields.h"
#include "engine/render/Renderer.h"
#include "engine/spline/Spline.h"
#include "game/finish/FinishPart.h"
#include "game/finish/RuloController.h"
#include "game/player/CollectItem.h"

namespace game {

void FinishManager::Describe(engine::Fields<FinishManager>& f) {
    f("collectItem", &FinishManager::collectItem)("finishPart", &FinishManager::finishPart);
    f("landFinshParent", &FinishManager::landFinshParent)("partsParent", &FinishManager::partsParent);
    f("rampSplines", &FinishManager::rampSplines)("rampGoldDistance", &FinishManager::rampGoldDistance);
    f("ruloFinshParent", &FinishManager::ruloFinshParent)("ruloFinal", &FinishManager::ruloFinal);
    f("rulo", &FinishManager::rulo);
}

void FinishManager::InitFinish(const std::vector<FinishPartData>& finishDistances) {
    landFinshParent->SetActive(true);
    if (ruloFinshParent) ruloFinshParent->SetActive(false);

    engine::Vec3 offset{0};
    const int count = static_cast<int>(finishDistances.size());
    for (int k = 0; k < count; ++k) {
        const FinishPartData& data = finishDistances[k];
        const engine::Ref<FinishPart> part = finishPart.Instantiate(partsParent.Get()).Get<FinishPart>();
        part->node().SetLocalPosition(offset);
        part->SetDistance(data.length, data.multiplier, data.color, k == 0, k == count - 1, k);
        currentParts.push_back(part);
        // Each band starts where the one before it ends: lengths 10, 15 and 5 give starts at 0, 10
        // and 25, and ruloFinal then stands at 30.
        offset.z += data.length;
    }
    ruloFinal->SetActive(true);
    ruloFinal->SetLocalPosition(offset);

    for (const auto& curve : rampSplines) {
        for (const engine::Vec3 place : GoldPlaces(*curve, rampGoldDistance)) CreateRampGold(place);
    }
}

void FinishManager::CreateRampGold(engine::Vec3 position) {
    CollectItem& gold = CreateGold(collectItem, position, -node().Forward(), node());
    for (const auto& mesh : gold.node().GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) mesh->castsShadow = false;
    gold.ItemCollected.Subscribe(this, [this](CollectItem& item) {
        // RefleshFinish does not empty the list, so a gold that is brought back and taken again is
        // already in it.
        if (std::ranges::count(collectedGolds, engine::Ref(item)) == 0) collectedGolds.emplace_back(item);
    });
}

void FinishManager::RefleshFinish() {
    for (const auto& gold : collectedGolds) gold->ReActiveItem();
    rulo->ResetRulo();
}

std::vector<engine::Ref<engine::Node>> FinishManager::GetFinishPartRenderers() {
    std::vector<engine::Ref<engine::Node>> meshes;
    // Leaves out the last band, which is hidden. Adding to k rather than subtracting from the
    // unsigned size keeps an empty list from wrapping round.
    for (std::size_t k = 0; k + 1 < currentParts.size(); ++k) {
        currentParts[k]->ReBuildPart();
        meshes.emplace_back(currentParts[k]->GetPartMesh());
    }
    return meshes;
}

// A band also answers for one band's length before its start, which is how the first pays for a stop on the ramp.
int FinishManager::GetMultiplier(const engine::Node& player) const {
    for (const auto& part : currentParts) {
        const engine::Vec3 start = part->GetSpline().Evaluate(0).position;
        const engine::Vec3 axis = part->GetSpline().Evaluate(1).position - start;
        // Height and sideways offset drop out, leaving the distance along the band without its
        // sign. The first match wins: with bands of 10 and 15, a player at 8 is in reach of both
        // and gets the first, while one at 18 is 8 into the second.
        const engine::Vec3 along = engine::Project(engine::Flat(player.Position() - start), axis);
        if (glm::length(along) <= glm::length(axis)) return part->GetMultiplier();
    }
    return kBeyondTheStripMultiplier;
}

void FinishManager::SetFinishRulo(float ratio) { rulo->SetRuloScale(ratio); }

}  // namespace game
