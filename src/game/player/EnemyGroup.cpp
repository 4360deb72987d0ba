/*
 * Dresses a pickup that is a person and keeps it walking. OpenHumanoid must come first, because it
 * picks the model and stores the animator that StartWalk and Walk use. A standing person gets a
 * random pose and its props, while a moving one waits for StartWalk.
 */
#include "game/player/EnemyGroup.h"

#include "engine/animation/Animator.h"
#include "engine/core/Fields.h"
#include "engine/core/Random.h"
#include "engine/render/WorldText.h"
#include "game/player/ProximitySwitch.h"

namespace game {

void EnemyBehaviour::Describe(engine::Fields<EnemyBehaviour>& f) {
    f("animationTrigger", &EnemyBehaviour::animationTrigger)("propObj", &EnemyBehaviour::propObj);
}

void EnemyGroup::Describe(engine::Fields<EnemyGroup>& f) {
    f("enemies", &EnemyGroup::enemies)("friends", &EnemyGroup::friends);
    f("enemyBehaviours", &EnemyGroup::enemyBehaviours)("friendsBehaviours", &EnemyGroup::friendsBehaviours);
    f("goodNames", &EnemyGroup::goodNames)("badNames", &EnemyGroup::badNames);
    f("badNameText", &EnemyGroup::badNameText)("goodNameText", &EnemyGroup::goodNameText);
}

void EnemyGroup::OpenHumanoid(CollectItemType type, bool isMoving) {
    for (const auto& model : enemies) model->SetActive(false);
    for (const auto& model : friends) model->SetActive(false);

    engine::RandomSource& random = engine::Random();
    // Gold counts as a friend here, as only OutItem is bad. The lists picked from must not be
    // empty.
    const bool isBad = type == CollectItemType::OutItem;
    (isBad ? badNameText : goodNameText)->text = random.Pick(isBad ? badNames : goodNames);
    engine::Node& model = *random.Pick(isBad ? enemies : friends);
    model.SetActive(true);
    _animator = model.GetInParents<engine::Animator>();
    // A moving person takes no pose or prop, as StartWalk triggers its animation later.
    if (isMoving) return;

    const EnemyBehaviour& behaviour = random.Pick(isBad ? enemyBehaviours : friendsBehaviours);
    for (const auto& prop : behaviour.propObj) prop->SetActive(true);
    _animator->Trigger(behaviour.animationTrigger);
}

void EnemyGroup::StartWalk(float distance, float moveSpeed, float turnTime, engine::Node& targetTransform) {
    // Lines the group up with the item's node, whose forward is the direction of the walk.
    node().SetLocalRotation(engine::kNoRotation);
    _animator->Trigger("Walk");
    // The time for one leg comes from its length: a distance of 6 at speed 2 takes 3 seconds.
    Run(Walk(distance, std::abs(distance) / moveSpeed, turnTime, targetTransform));
}

void EnemyGroup::ShowName(bool shown) {
    for (const auto& label : {badNameText, goodNameText}) {
        if (label) label->node().SetActive(shown);
    }
}

// The item is taken as a Ref by value, so the routine keeps its own handle after StartWalk has
// returned.
engine::Routine EnemyGroup::Walk(float distance, float seconds, float turnTime, engine::Ref<engine::Node> item) {
    for (;;) {
        co_await CameraComesNear(item);
        _animator->SetBool("isWalking", true);
        // The same sum serves both ways, because the turn below reverses Forward: a person who
        // walks 6 ahead and turns round comes back to the start on the next leg.
        co_await item->TweenPosition(item->Position() + item->Forward() * distance, seconds)
            .WithEase(engine::Ease::Linear);
        _animator->SetBool("isWalking", false);
        co_await item->TweenRotation(engine::LookRotation(-item->Forward()), turnTime);
    }
}

}  // namespace game
