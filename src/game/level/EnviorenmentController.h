#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"

namespace engine {
class MeshRenderer;
}

namespace game {

/// Fits the water under the level, and lines the road with the props of the character being played.
class EnviorenmentController : public engine::Component {
public:
    using Grounds = std::vector<engine::Ref<engine::MeshRenderer>>;

    struct PropItem {
        engine::Ref<engine::Node> propItem;  // the holder
        engine::Ref<engine::Node> defaultProp;
        engine::Ref<engine::Node> characterProp;
    };

    struct CharacterEnvironmentPropPair {
        std::vector<engine::Template> envPrefab;

        static void Describe(engine::Fields<CharacterEnvironmentPropPair>& f);
    };

    using CharacterEnvironmentPropPairs = SerializedDictionary<CharacterType, CharacterEnvironmentPropPair>;

    engine::Ref<engine::Node> ground;  // 10 by 10 at scale 1
    engine::Ref<engine::Node> finishManager;
    engine::Template droneAdPrefab;
    engine::Vec3 adOffset{0};  // to the side and up
    float adAngle = 0;
    std::vector<engine::Template> propPrefabs;
    CharacterEnvironmentPropPairs propPairs;
    float propDistance = 0;  // from the middle of the road

    std::vector<PropItem> propPool;
    std::vector<PropItem> activePropList;
    std::vector<engine::Ref<engine::Node>> drones;

    static void Describe(engine::Fields<EnviorenmentController>& f);

    void OnCreate() override;

    void UpdateLevelBorder(const Grounds& stages);
    void UpdateLevelHeight(float height);
    void CreateProps(const Grounds& stages);
    void ClearProps();
    void ChangePropTypes(CharacterType id);
    void AddADDrone(const Grounds& stages);

private:
    void UpdateFinishBorder();
    /// Takes a holder into use.
    engine::Node& GetProp();

    engine::Vec3 center{0};
    float defaultGroundHeight = 0;
};

}  // namespace game
