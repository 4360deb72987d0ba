#pragma once

#include <vector>

#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"

namespace engine {
class ParticleSystem;
class TweenAnimation;
}  // namespace engine

namespace game {

class FollowerProp;
class PlayerController;

/// The things that gather round the player as the live count climbs through a character level.
class PropController : public engine::Component {
public:
    enum class PropType { Phone, Drone, Human, Dog, Headphone, Bag };

    struct Prop {
        PropType type = PropType::Phone;
        bool animateIt = false;
        engine::Ref<engine::TweenAnimation> anim;
        bool isPermanent = false;  // stays when the level goes up
        engine::Ref<engine::Node> propRef;
        float propPercent = 0;  // 0..100 of the level's band
        bool isActive = false;
        CharacterType userCharacters{};

        static void Describe(engine::Fields<Prop>& f);
    };

    struct ProgressProps {
        std::vector<Prop> props;

        static void Describe(engine::Fields<ProgressProps>& f);
    };

    using CharacterPropDictionary = SerializedDictionary<int, ProgressProps>;

    CharacterPropDictionary propListsForProgresses;  // by character level
    engine::Ref<engine::Node> propParent;
    std::vector<Prop> propHumans, propDrones;  // one of the two is the top level's list
    engine::Ref<engine::ParticleSystem> popParticle, vanishParticle;
    CharacterType CurrentCharacter{};

    static void Describe(engine::Fields<PropController>& f);

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

    void OnProgressPercentChanged(int currentIndex, float currentPercentNormalized);
    void CloseAll();
    void ResetAllProps();
    /// ResetAllProps, without the props' walk out of the picture.
    void ResetControl();
    void PropFollowerSet(CharacterType type);
    void OnEnteredDoor(bool closeAllProps);
    void OnDoorActionStart();
    void OnExitDoor();

private:
    void Show(Prop& prop);
    void PutAway(Prop& prop);
    void PlayVanish(const Prop& prop);
    void CloseAllProgress(bool isUpgrade);

    engine::Ref<PlayerController> controller;
    int currentProgressIndex = -1;
    std::vector<engine::Ref<FollowerProp>> _followerProps;      // shown, and moving
    std::vector<engine::Ref<engine::Node>> _permanentPropList;  // shown, and worn
    std::vector<engine::Ref<FollowerProp>> playerFollowers;
    bool isCapableOfGettingProp = true;
};

}  // namespace game
