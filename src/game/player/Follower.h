#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "game/common/SerializedDictionary.h"
#include "game/doors/ChallengeDoor.h"

namespace engine {
class Animator;
class Collider;
class Ragdoll;
class TweenAnimation;
class WorldText;
}  // namespace engine

namespace game {

class FollowerVisualManager;

/// A friend who waits before a door, follows the player who touches it, and joins in the door's scene.
class Follower : public engine::Component {
public:
    enum class FollowerType {
        BootyShakeGuy,
        Boss,
        Boyfrined,
        Vorlina,
        Clown,
        Dad,
        DarthVader,
        Elsa,
        Girlfriend,
        Grand,
        Granny,
        Solquist,
        Tembrook,
        Mom,
        Hoodieman,
        Rapper,
        Robot,
        Yeti,
        Mascot1,
        Mascot2,
        Mascot3,
        Sister,
        HotDogman,
        LaCasaDePapel,
        Kastorin,
        Dunvel,
        SquidGameMan,
    };
    using FollowerInfoDictonary = SerializedDictionary<FollowerType, std::string>;

    FollowerInfoDictonary followerInfos;  // the names shown
    engine::Ref<engine::WorldText> followerName;
    float movingToSpotTimeChange = 1;  // factor on the time of the walk to a spot
    float directionLerp = 5;           // smoothing of the following, a second
    engine::Ref<engine::Collider> coll;
    engine::Event<Follower&> OnPlayerGetMe;

    static void Describe(engine::Fields<Follower>& f);

    void OnCreate() override;
    void OnLateUpdate() override;

    void UpdateFollowerType(FollowerType newType);
    std::string FindFollowerName(FollowerType newType) const;
    void FollowEnable(engine::Node& player);
    void MoveToSpot(const engine::Node& pos, float time);
    void OnStartChallenge(ChallengeDoor::ChallengeType type);
    void OnStartGame();
    void ActionFinished();
    /// A figure that was picked up goes back to where it stood, and can be picked up again.
    void ResetControl();

    engine::Animator* GetActiveAnim() const;
    engine::Ragdoll* GetRagdoll() const;

private:
    /// Null, with an error line, when there is none.
    FollowerVisualManager* Visuals() const;
    void WatchPlayer(float blend);
    void TrailPlayer(float blend);

    engine::Ref<FollowerVisualManager> animManager;
    engine::Ref<engine::TweenAnimation> cheerAnim;
    engine::Ref<engine::Node> _target;
    engine::Vec3 _homePosition{0};
    engine::Quat _homeRotation = engine::kNoRotation;
    float _labelRaise = 0;
    float _distanceToTarget = 0;
    bool _followConstantly = false;
    bool _followPlayer = false;
};

}  // namespace game
