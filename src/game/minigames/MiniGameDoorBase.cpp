/*
 * Dresses up to two friend figures in random types and hides the one left over when the other is
 * taken. Either figure may be absent.
 */
#include "game/minigames/MiniGameDoorBase.h"

#include "engine/core/Random.h"

namespace game {

void MiniGameDoorBase::Describe(engine::Fields<MiniGameDoorBase>& f) {
    using D = MiniGameDoorBase;
    f.Base<DoorBase>()("gameCamera", &D::gameCamera)("playerSpot", &D::playerSpot)("spotLight", &D::spotLight);
    f("rightFollower", &D::rightFollower)("rightFollowerTypes", &D::rightFollowerTypes);
    f("leftFollower", &D::leftFollower)("leftFollowerTypes", &D::leftFollowerTypes);
}

void MiniGameDoorBase::OnCreate() {
    for (const auto& figure : {rightFollower, leftFollower}) {
        // The handler is virtual, so the call through this pointer reaches a derived door's
        // override.
        if (figure) figure->OnPlayerGetMe.Subscribe(this, &MiniGameDoorBase::OnFollowerTaken);
    }
}

void MiniGameDoorBase::OnStart() {
    const auto dress = [](engine::Ref<Follower> figure, const std::vector<Follower::FollowerType>& types) {
        // The checks come before Pick, so an absent or inactive figure draws no type and its list
        // is not read.
        if (figure && figure->node().IsActiveInHierarchy()) figure->UpdateFollowerType(engine::Random().Pick(types));
    };
    dress(rightFollower, rightFollowerTypes);
    dress(leftFollower, leftFollowerTypes);
}

void MiniGameDoorBase::OnEntered() {
    DoorBase::OnEntered();
    spotLight->SetActive(true);
}

void MiniGameDoorBase::OnFollowerTaken(Follower& taken) {
    // Whatever is not the right figure counts as the left one. If the right one is taken and stood
    // alone, other is null and nothing is hidden.
    const auto other = &taken == rightFollower.Get() ? leftFollower : rightFollower;
    if (other) other->node().SetActive(false);
}

}  // namespace game
