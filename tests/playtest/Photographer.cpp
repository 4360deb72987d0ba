/*
 * Decides after each step what the game is showing, and saves a picture once that subject has
 * stayed on show for its delay. The subject's name is both the file name and the key that stops a
 * second picture. Overlays are looked for first, then the game's state, and a run is split further
 * by what the runner is doing and what the recorder last noted. The tests run from the most
 * specific to the most general, so their order decides which name wins.
 */
#include "playtest/Photographer.h"

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Host.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/finish/FinishDoor.h"
#include "game/flow/GameManager.h"
#include "game/player/BuoncingTiktokBall.h"
#include "game/player/PlayerController.h"
#include "game/player/PlayerManager.h"
#include "game/sections/StairController.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/SettingsPopup.h"
#include "game/ui/panels/UIManager.h"
#include "game/ui/progress/CharacterProgressPanel.h"
#include "playtest/Finger.h"
#include "playtest/Recorder.h"

namespace playtest {
namespace {

// Keeps a subject from being taken while it still counts as a change of subject, so the one after
// it starts its delay anew.
constexpr float kNever = 1e9f;  // seconds

}  // namespace

// The host and the recorder are held by reference and must outlive this object. The scene must be
// loaded already, since the view of it is built here too.
Photographer::Photographer(engine::Host& host, const Recorder& recorder, std::filesystem::path folder)
    : _host(host), _recorder(recorder), _folder(std::move(folder)) {
    std::filesystem::create_directories(_folder);
}

void Photographer::Watch() {
    const Subject subject = OnShow();
    const double now = engine::Time().realNow;
    // A subject that gives way to another, even for one step, starts its delay again.
    if (std::exchange(_subject, subject.name) != subject.name) _subjectSince = now;
    // The name is entered only after the delay has passed, as the second test is skipped before
    // that. It is entered before the file is written, so a failed write is logged once and not
    // tried again.
    if (now - _subjectSince < subject.delay || !_taken.insert(subject.name).second) return;
    const std::filesystem::path file = _folder / (subject.name + ".png");
    if (!_host.Capture().SavePng(file)) engine::log::Error("cannot write {}", file.string());
}

Photographer::Subject Photographer::OnShow() const {
    const game::UIManager& ui = *_game.ui;
    // Tested before the clock, so that this panel is not filed as an advert if time stands still
    // behind it.
    if (ui.internetLostPanel && ui.internetLostPanel->IsActiveInHierarchy()) return {"screen-connection-lost", 0.3f};
    if (engine::Time().scale == 0) return {"screen-advert", 0.3f};
    switch (_game.State()) {
        case game::GameState::Menu:
            if (ui.menuPanel->needNickname) return {"screen-nickname", 1.8f};
            return {ui.menuPanel->settingsPopup->IsShown() ? "screen-settings" : "screen-menu", 1};
        case game::GameState::Gameplay: return InRun();
        case game::GameState::FinishSuccess:
            // The board is taken once it has grown in, before the player chooses and the rows slide.
            if (ui.finishSuccessPanel->leaderBoardPanel->alpha > 0) return {"screen-leaderboard", 0.35f};
            if (ui.finishSuccessPanel->progressionPanel->unlockedBanner->IsActiveInHierarchy()) {
                return {"screen-unlock", 0.6f};
            }
            return {"screen-success", 1.4f};
        case game::GameState::FinishFail: return {"screen-failure", 1.4f};
        case game::GameState::Home:
            // Not while the camera flies, when the room's buttons are hidden.
            if (game::GameManager::Instance->homeManager->isCamMoving) return {"home-moving", kNever};
            return {TapPoint(ui.homePanel->backButton.Get()) ? "screen-home-variants" : "screen-home", 1.2f};
        default: return {"screen-loading", 0.8f};
    }
}

Photographer::Subject Photographer::InRun() const {
    using Control = game::PlayerController::ActiveControlType;
    const game::PlayerController& mover = *_game.mover;
    const std::string& met = _recorder.lastMet;
    if (_game.player->finishDoor) return AtFinish();
    // No finish door has been reached here, so an ended level is a lost one.
    if (_game.player->HasLevelEnded()) return {"scene-lost", 1.2f};
    if (mover.controlType == Control::skate) return {"scene-skate", 3};
    if (mover.controlType == Control::multipleWay) return {"scene-fork", 1.2f};
    if (mover.controlType == Control::stair)
        return {_game.player->stairController->IsOnAir() ? "scene-stair-drop" : "scene-stair", 0.6f};
    if (!mover.isOnPlayerControl) {
        // The name is cut at "MiniGame" or "Door", whichever comes first: both "FooMiniGameDoor"
        // and "FooDoor" give "scene-foo". A word that is not found counts as the largest position,
        // so it never wins the minimum.
        const std::size_t door = met.rfind("Door");
        const std::string name = "scene-" + engine::ToLower(met.substr(0, std::min(door, met.find("MiniGame"))));
        if (_game.ActiveBar()) return {name + "-bar", 0.5f};
        if (door != std::string::npos) return {name, met.find("MiniGame") == std::string::npos ? 2 : 0.85f};
    }
    // The last thing met stays the same until the next meeting, so a picture already taken must
    // let the later subjects through. Otherwise the level's own picture could be held back.
    if (met == "BuoncingTiktokBall" && !_taken.contains("scene-ball") && IsBallClear()) return {"scene-ball", 0};
    if (met == "CheckPoint" && !_taken.contains("scene-checkpoint")) return {"scene-checkpoint", 0.1f};
    if (!_game.player->followerList.empty() && !_taken.contains("scene-friend")) return {"scene-friend", 0.5f};
    // The level's picture needs more than 8 seconds of run and then 1.5 seconds without another
    // subject. Level 3 is saved as "level-03".
    const bool isUnderWay = _recorder.current && _recorder.current->seconds > 8;
    return isUnderWay ? Subject{fmt::format("level-{:02}", _recorder.current->id), 1.5f} : Subject{"scene-start", 1};
}

// Projects each ball to the screen and compares it, as a box, with the box of the runner's name.
// One ball that passes is enough.
bool Photographer::IsBallClear() const {
    // The runner's name stands over its head; the ball must be seen whole beside it or beyond it.
    constexpr float kBallRadius = 0.55f, kNameHeight = 2.35f, kKicked = 2;  // world units
    constexpr float kNameHalfWidth = 0.17f, kNameHalfHeight = 0.05f;        // of the screen
    const engine::Camera* camera = engine::Camera::Main();
    if (!camera) return false;
    const engine::Vec2 screen = engine::Screen().size;
    const engine::Vec3 name = camera->WorldToScreen(_game.player->node().Position() + engine::Vec3(0, kNameHeight, 0));
    for (const auto& ball : engine::CurrentScene().FindAll<game::BuoncingTiktokBall>()) {
        // Once kicked, ahead of the runner.
        if (!ball || !ball->isAlive || ball->node().Position().z < _game.player->node().Position().z + kKicked)
            continue;
        const engine::Vec3 seen = camera->WorldToScreen(ball->node().Position());
        const float radius = kBallRadius * camera->PixelsPerUnit(ball->node().Position());
        // A positive depth means in front of the camera; without that test a ball behind it could
        // pass. The margin of one radius keeps the whole ball inside the picture.
        const bool onScreen = seen.z > 0 && seen.x > radius && seen.x < screen.x - radius && seen.y > radius &&
                              seen.y < screen.y - radius;
        // A gap on either axis is enough. On a screen 1000 wide, a ball of radius 50 is clear when
        // its centre is over 220 from the name's sideways.
        const bool clear = std::abs(seen.x - name.x) > radius + kNameHalfWidth * screen.x ||
                           std::abs(seen.y - name.y) > radius + kNameHalfHeight * screen.y;
        if (onScreen && clear) return true;
    }
    return false;
}

// Needs the finish door to be set, as the height test reads it.
Photographer::Subject Photographer::AtFinish() const {
    const std::string& met = _recorder.lastMet;
    if (met == "YatchPointer") return {"finish-yacht", 0.4f};
    if (met == "RuloController") return {_game.player->HasLevelEnded() ? "finish-rug-end" : "finish-rug", 2.2f};
    if (met != "FinishRamp") return {"finish-gate", 0.2f};
    // Comes before the test for being in the air, so that a runner who has landed is not filed as
    // still on the ramp.
    if (_game.player->HasLevelEnded()) return {"finish-landing", 1.5f};
    if (!_game.mover->IsOnAir()) return {"finish-ramp", 1.2f};
    // Above the door's height counts as flight and below it as descent, so one jump can give two
    // pictures.
    return {_game.player->node().Position().y > _game.player->finishDoor->node().Position().y ? "finish-flight"
                                                                                              : "finish-descent",
            0.7f};
}

}  // namespace playtest
