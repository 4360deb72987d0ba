#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "game/finish/FinishPartData.h"

namespace engine {
class Spline;
}

namespace game {

class CollectItem;
class FinishPart;
class RuloController;

/// The finish that every level ends on: builds the landing strip once, and says what a place on it pays.
class FinishManager : public engine::Component {
public:
    static constexpr int kBeyondTheStripMultiplier = 100;

    engine::Template collectItem;
    engine::Template finishPart;
    engine::Ref<engine::Node> landFinshParent;
    engine::Ref<engine::Node> partsParent;
    std::vector<engine::Ref<engine::Spline>> rampSplines;
    float rampGoldDistance = 1;
    engine::Ref<engine::Node> ruloFinshParent;
    engine::Ref<engine::Node> ruloFinal;  // stands behind the last band
    engine::Ref<RuloController> rulo;

    std::vector<engine::Ref<FinishPart>> currentParts;
    std::vector<engine::Ref<CollectItem>> collectedGolds;  // of the ramp, each once

    static void Describe(engine::Fields<FinishManager>& f);

    void InitFinish(const std::vector<FinishPartData>& finishDistances);
    void RefleshFinish();
    /// The road meshes of the visible bands.
    std::vector<engine::Ref<engine::Node>> GetFinishPartRenderers();
    int GetMultiplier(const engine::Node& player) const;
    void SetFinishRulo(float ratio);

private:
    void CreateRampGold(engine::Vec3 position);
};

}  // namespace game
