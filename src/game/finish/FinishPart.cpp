/*
 * Shapes one band of the strip to its length and places gold along curves. SetDistance moves the
 * end of the band's spline first, since the road mesh and the gold lines take their extent from
 * it, then fits the ground, label, figure and golds. GoldPlaces and CreateGold stand outside the
 * class because the ramp uses them too.
 */
#include "game/finish/FinishPart.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/Renderer.h"
#include "engine/render/WorldText.h"
#include "engine/spline/Spline.h"
#include "engine/spline/SplineMesh.h"
#include "game/player/CollectItem.h"

namespace game {
namespace {

constexpr float kBandGroundLength = 10;
constexpr float kBandGoldHeight = 0.5f;
constexpr int kWavingTypeCount = 5;

template <class T>
T& BandComponent(const engine::Node& band) {
    // The band must hold a T beneath it, as callers get a reference and have no null to test for.
    return *engine::Ref(band.GetInChildren<T>(engine::Search::All));
}

}  // namespace

void FinishPart::Describe(engine::Fields<FinishPart>& f) {
    f("collectItem", &FinishPart::collectItem)("ground", &FinishPart::ground)("endBoys", &FinishPart::endBoys);
    f("goldSplines", &FinishPart::goldSplines)("goldDistance", &FinishPart::goldDistance);
    f("startPart", &FinishPart::startPart)("ruloStartPart", &FinishPart::ruloStartPart)("endPart", &FinishPart::endPart);
}

engine::Spline& FinishPart::GetSpline() const { return BandComponent<engine::Spline>(node()); }
engine::Node& FinishPart::GetPartMesh() const { return BandComponent<engine::SplineMesh>(node()).node(); }
void FinishPart::ReBuildPart() { BandComponent<engine::SplineMesh>(node()).Rebuild(); }

void FinishPart::SetDistance(float distance, int multiplier, engine::Color groundColor, bool isFirstPart, bool isLastPart, int endBoyIndex) {
    // The tail is hidden before anything is built, so it gets no golds and its multiplier stays 0.
    if (isLastPart) {
        node().SetActive(false);
        return;
    }
    _multiplier = multiplier;
    GetSpline().SetPoint(1, engine::kForward * distance);
    ReBuildPart();

    engine::Node& floor = ground->node();
    floor.SetLocalPosition(engine::Axis::Z, distance / 2);
    // A band of 25 has its ground centred at 12.5 and scaled to 2.5, since the mesh grows both
    // ways from its middle.
    floor.SetLocalScale({floor.LocalScale().x, floor.LocalScale().y, distance / kBandGroundLength});
    ground->material.color = groundColor;

    auto& label = BandComponent<engine::WorldText>(node());
    label.node().SetLocalPosition(engine::Axis::Z, distance / 2);
    label.text = "X" + std::to_string(multiplier);

    startPart->SetActive(isFirstPart);
    if (ruloStartPart) ruloStartPart->SetActive(false);
    if (endPart) {
        endPart->SetActive(false);
        endPart->SetLocalPosition(engine::kForward * (distance - 2));
    }
    // The first band has no figure. The others show theirs two thirds of the way in: 10 for a
    // length of 15.
    if (endBoyIndex > 0) ShowFigure(endBoyIndex, distance / 1.5f);
    for (const auto& line : goldSplines) CreateGolds(*line);
}

void FinishPart::ShowFigure(int index, float depth) {
    // The list must reach as far as the last visible band, because at() throws on an index beyond
    // it.
    engine::Node& figure = *endBoys.at(index);
    figure.SetActive(true);
    const engine::Ref<engine::Animator> animator = figure.GetInParents<engine::Animator>();
    // The animator sits on the figure or above it, and it is the animator's node that moves to the
    // depth.
    animator->node().SetLocalPosition(engine::Axis::Z, depth);
    animator->SetFloat("WavignType", static_cast<float>(engine::Random().Int(0, kWavingTypeCount)));
    animator->SetBool("isFinalBoy", false);
}

void FinishPart::CreateGolds(engine::Spline& line) {
    for (const int end : {0, 1}) {
        // Only z is taken from the band's spline, so the line keeps its side position and height
        // but runs the full length of the band. It needs at least two points.
        const engine::Vec3 point = line.Points().at(end);
        line.SetPoint(end, {point.x, point.y, GetSpline().Points().at(end).z});
    }
    for (const engine::Vec3 place : GoldPlaces(line, goldDistance)) {
        CollectItem& gold = CreateGold(collectItem, place + engine::kUp * kBandGoldHeight, engine::Vec3(0), node());
        // Cleared after CreateGold, so that the gold is aligned with the band whatever rotation it
        // had before.
        gold.node().SetLocalRotation(engine::kNoRotation);
    }
}

std::vector<engine::Vec3> GoldPlaces(const engine::Spline& curve, float spacing) {
    std::vector<engine::Vec3> places;
    // A curve of 3.2 with a spacing of 1 gets golds at 0.5, 1.5 and 2.5. A spacing of zero or less
    // gives none, as the walk would otherwise not reach the end.
    for (double percent = curve.Travel(0, 0.5f); percent < 1 && spacing > 0; percent = curve.Travel(percent, spacing)) {
        places.push_back(curve.Evaluate(percent).position);
    }
    return places;
}

CollectItem& CreateGold(const engine::Template& item, engine::Vec3 position, engine::Vec3 facing, engine::Node& parent) {
    CollectItem& gold = *engine::Ref(item.Instantiate(position, engine::kNoRotation, &parent).Get<CollectItem>());
    // The type and the opened group are set together here, so callers have only the placing left
    // to do.
    gold.itemType = CollectItem::ItemType::Gold;
    gold.OpenProperGroup(CollectItem::GroupType::Gold, facing);
    return gold;
}

}  // namespace game
