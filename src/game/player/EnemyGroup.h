#pragma once

#include <string>
#include <vector>

#include "game/player/CollectItemGroup.h"

namespace engine {
class Animator;
class WorldText;
}  // namespace engine

namespace game {

/// A standing person's pose, and what they hold in it.
struct EnemyBehaviour {
    std::string animationTrigger;
    std::vector<engine::Ref<engine::Node>> propObj;

    static void Describe(engine::Fields<EnemyBehaviour>& f);
};

/// The pickup that is a person: a friend or an enemy with a random name, who poses or walks to and fro.
class EnemyGroup : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> enemies, friends;
    std::vector<EnemyBehaviour> enemyBehaviours, friendsBehaviours;
    std::vector<std::string> goodNames, badNames;
    engine::Ref<engine::WorldText> badNameText, goodNameText;

    static void Describe(engine::Fields<EnemyGroup>& f);

    void OpenHumanoid(CollectItemType type, bool isMoving);
    void StartWalk(float distance, float moveSpeed, float turnTime, engine::Node& targetTransform);
    /// The name over the person's head; taken away once the runner has the person, so that it never lies over the
    /// runner's own.
    void ShowName(bool shown);

private:
    engine::Routine Walk(float distance, float seconds, float turnTime, engine::Ref<engine::Node> item);

    engine::Ref<engine::Animator> _animator;
};

}  // namespace game
