#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"

namespace engine {
class MeshRenderer;
class Spline;
class SplineMesh;
}  // namespace engine

namespace game {

class CollectItem;

/// One multiplier band of the landing strip.
class FinishPart : public engine::Component {
public:
    engine::Template collectItem;
    engine::Ref<engine::MeshRenderer> ground;        // 10 long at scale 1
    std::vector<engine::Ref<engine::Node>> endBoys;  // band k shows figure k
    std::vector<engine::Ref<engine::Spline>> goldSplines;
    float goldDistance = 1;
    engine::Ref<engine::Node> startPart, ruloStartPart, endPart;

    static void Describe(engine::Fields<FinishPart>& f);

    void SetDistance(float distance, int multiplier, engine::Color groundColor, bool isFirstPart, bool isLastPart,
                     int endBoyIndex);
    void ReBuildPart();
    engine::Spline& GetSpline() const;
    int GetMultiplier() const { return _multiplier; }
    engine::Node& GetPartMesh() const;

private:
    void ShowFigure(int index, float depth);
    void CreateGolds(engine::Spline& line);

    int _multiplier = 0;
};

/// Where the golds of a curve lie: half a unit in, then one every `spacing`.
std::vector<engine::Vec3> GoldPlaces(const engine::Spline& curve, float spacing);
/// A copy of a pickup template, opened as gold.
CollectItem& CreateGold(const engine::Template& item, engine::Vec3 position, engine::Vec3 facing, engine::Node& parent);

}  // namespace game
