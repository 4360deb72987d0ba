/*
 * Shows and hides the player's props as progress through the character levels changes.
 * OnProgressPercentChanged compares each prop of the current level with the percentage and passes
 * it to Show or PutAway, which keep two lists in step: moving followers and worn nodes. Doors use
 * those lists to pause and hide what is shown, and OnExitDoor brings it back, also after a stair
 * fall or a skate section. OnStart has to run before progress is reported, since it fills in the
 * top level's props.
 */
#include "game/player/PropController.h"

#include "engine/animation/TweenAnimation.h"
#include "engine/particles/ParticleSystem.h"
#include "game/flow/ABController.h"
#include "game/player/FollowerProp.h"
#include "game/player/PlayerController.h"
#include "game/sections/SkateController.h"
#include "game/sections/StairController.h"

namespace game {

namespace {

// Also the index that CloseAll leaves behind, so a later change to a lower level counts as a step
// down.
constexpr int kTopPropLevel = 4;

}  // namespace

void PropController::Prop::Describe(engine::Fields<Prop>& f) {
    f("type", &Prop::type)("propRef", &Prop::propRef)("propPercent", &Prop::propPercent);
    f("userCharacters", &Prop::userCharacters)("isPermanent", &Prop::isPermanent);
    f("animateIt", &Prop::animateIt)("anim", &Prop::anim);
}

void PropController::ProgressProps::Describe(engine::Fields<ProgressProps>& f) { f("props", &ProgressProps::props); }

void PropController::Describe(engine::Fields<PropController>& f) {
    using P = PropController;
    f("propListsForProgresses", &P::propListsForProgresses)("propParent", &P::propParent);
    f("propHumans", &P::propHumans)("propDrones", &P::propDrones);
    f("popParticle", &P::popParticle)("vanishParticle", &P::vanishParticle);
    f("CurrentCharacter", &P::CurrentCharacter);
}

// Collected once, so a FollowerProp added under this node later is not reached by the resets.
void PropController::OnCreate() { playerFollowers = node().GetAllInChildren<FollowerProp>(); }

void PropController::OnStart() {
    controller = node().Get<PlayerController>();
    node().Get<StairController>()->StairFallCompleted.Subscribe(this, &PropController::OnExitDoor);
    node().Get<SkateController>()->OnSkateCompleted.Subscribe(this, &PropController::OnExitDoor);
    // Replaces whatever was loaded for the top level with one of the two lists.
    propListsForProgresses[kTopPropLevel].props = ABController::instance->IsFollowerActive() ? propHumans : propDrones;
}

void PropController::OnLateUpdate() { propParent->SetForward(controller->GetRoadForward()); }

void PropController::OnProgressPercentChanged(int currentIndex, float currentPercentNormalized) {
    // An index of -1 means no level has been shown yet, so there is nothing to close. The old
    // level must be closed before currentProgressIndex moves on, because CloseAllProgress uses it
    // to find the list.
    if (currentIndex != currentProgressIndex && currentProgressIndex != -1) {
        CloseAllProgress(currentProgressIndex < currentIndex);
    }
    const auto level = propListsForProgresses.find(currentIndex);
    if (level == propListsForProgresses.end()) return;
    currentProgressIndex = currentIndex;
    for (Prop& prop : level->second.props) {
        // The limit is inclusive: with propPercent 50, a value of 0.5 earns the prop and 0.45 does
        // not.
        const bool earned = currentPercentNormalized * 100 >= prop.propPercent;
        // Acting only on a change keeps Show from listing a prop twice. Props of other characters
        // are left as they are, shown or not.
        if (earned == prop.isActive || !Includes(prop.userCharacters, CurrentCharacter)) continue;
        if (earned) {
            Show(prop);
        } else {
            PutAway(prop);
            PlayVanish(prop);
        }
    }
}

void PropController::CloseAll() {
    for (auto& [level, list] : propListsForProgresses) {
        for (Prop& prop : list.props) PutAway(prop);
    }
    currentProgressIndex = kTopPropLevel;
}

void PropController::ResetAllProps() {
    CloseAll();
    // Has to follow CloseAll, which sets the index to the top level.
    currentProgressIndex = -1;
    isCapableOfGettingProp = true;
    // A skin is the only look that some props have, so each puts its character's accessories back on at once.
    for (const auto& follower : playerFollowers) {
        follower->CloseAllAccessories();
        follower->OpenCurrentCharacterAccessories(CurrentCharacter);
    }
}

void PropController::ResetControl() {
    ResetAllProps();
    for (const auto& follower : playerFollowers) follower->ResetControl();
}

void PropController::PropFollowerSet(CharacterType type) {
    for (const auto& follower : playerFollowers) follower->OpenCurrentCharacterAccessories(type);
}

void PropController::OnEnteredDoor(bool closeAllProps) {
    // Only followers now shown are told to wait. One earned while the flag below is false is still
    // listed by Show but not started; OnExitDoor sets it going with the rest.
    for (const auto& follower : _followerProps) follower->WaitForDoor();
    isCapableOfGettingProp = false;
    if (closeAllProps) OnDoorActionStart();
}

void PropController::OnDoorActionStart() {
    // The nodes are hidden but stay in the list with their props still active, which is how
    // OnExitDoor knows what to show again.
    for (const auto& worn : _permanentPropList) worn->SetActive(false);
}

void PropController::OnExitDoor() {
    isCapableOfGettingProp = true;
    for (const auto& follower : _followerProps) {
        follower->ForceToFollow();
        follower->ContinueFollow();
    }
    for (const auto& worn : _permanentPropList) worn->SetActive(true);
}

void PropController::Show(Prop& prop) {
    prop.isActive = true;
    if (auto* follower = prop.propRef->Get<FollowerProp>()) {
        _followerProps.emplace_back(follower);
        if (isCapableOfGettingProp) follower->FollowEnable();
        return;
    }
    // This list holds every shown prop without a FollowerProp, whatever its isPermanent says; that
    // flag matters only in CloseAllProgress.
    _permanentPropList.push_back(prop.propRef);
    prop.propRef->SetActive(true);
    popParticle->node().SetPosition(prop.propRef->Position());
    popParticle->Play();
    if (prop.animateIt) prop.anim->Play();
}

// Can be called on a prop that is not shown, as CloseAll does: erasing an entry that is not in the
// list changes nothing.
void PropController::PutAway(Prop& prop) {
    prop.isActive = false;
    if (auto* follower = prop.propRef->Get<FollowerProp>()) {
        std::erase(_followerProps, engine::Ref<FollowerProp>(follower));
        follower->FollowDisable();
    } else {
        std::erase(_permanentPropList, prop.propRef);
        prop.propRef->SetActive(false);
    }
}

void PropController::PlayVanish(const Prop& prop) {
    if (prop.propRef->Get<FollowerProp>()) return;
    // Beside the prop and not below it, where it would be hidden too.
    vanishParticle->node().SetParent(prop.propRef->Parent());
    // PutAway has already switched the prop off by now, but its node still gives the position.
    vanishParticle->node().SetPosition(prop.propRef->Position());
    vanishParticle->Play();
}

void PropController::CloseAllProgress(bool isUpgrade) {
    for (Prop& prop : propListsForProgresses[currentProgressIndex].props) {
        // Going from level 2 to 3 keeps level 2's permanent props, while going from 3 to 2 puts
        // away all of level 3's. A kept prop stays active through higher levels, because only the
        // level being left is walked here.
        if (!prop.isPermanent || !isUpgrade) PutAway(prop);
    }
}

}  // namespace game
