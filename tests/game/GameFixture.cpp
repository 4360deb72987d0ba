/*
 * Boots the game, puts it into a chosen level and steers the runner, by stepping the app's clock
 * until a state or position is reached or a time limit runs out.
 */
#include "game/GameFixture.h"

#include "engine/platform/Device.h"
#include "engine/platform/Preferences.h"
#include "game/flow/ABController.h"

namespace test {

void GameFixture::TearDown() { EXPECT_THAT(app.log.Errors(), ::testing::IsEmpty()); }

void GameFixture::Boot() {
    if (!engine::Prefs().Has("nickname")) engine::Prefs().SetString("nickname", "Tester");
    engine::CurrentScene().Load("Main");
    // A failed assertion leaves this function but not the test that called it.
    ASSERT_TRUE(AwaitState(game::GameState::Menu, 10, 4));
}

void GameFixture::Reboot() {
    app.Restart();
    Boot();
}

void GameFixture::BuildLevel(const std::string& stageIDs) {
    if (!game::GameManager::Instance) Boot();
    // The current level's entry is replaced before the retry, so that the rebuilt level uses these
    // stages.
    Levels().activeLevels.at(Levels().currentLevelIndex) =
        std::make_shared<game::LevelData>(game::LevelData{.levelID = 99, .stageIDs = stageIDs});
    Game().RetryGameplay(false);
    app.Frames();
}

void GameFixture::StartLevel(const std::string& stageIDs) {
    BuildLevel(stageIDs);
    Game().StartGameplay();
}

void GameFixture::Steer(float offset) {
    const game::PlayerController& runner = Controller();
    const float unitsPerScreen =
        (runner.maxX - runner.minX) * game::ABController::instance->currentTurnSensitivity * runner.speedMultiplier;
    const engine::Vec2 start = engine::Screen().size / 2.f;
    // Works from the runner's present target, not from the middle. If a full screen is worth 6
    // units, going from 1 to 3 on a 540 pixel screen takes a drag of 180.
    const float pixels = (offset - runner.targetMotion) / unitsPerScreen * engine::Screen().size.x;
    app.Press(start);
    app.MoveTo(start + engine::Vec2(pixels, 0));
    app.Release();
}

bool GameFixture::RunTo(float z, float fps) {
    return app.AdvanceUntil([&] { return Player().node().Position().z >= z; }, 90, fps);
}

bool GameFixture::AwaitState(game::GameState state, float limitSeconds, float fps) {
    return app.AdvanceUntil([&] { return State() == state; }, limitSeconds, fps);
}

}  // namespace test
