#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>

#include "engine/core/FirstUse.h"
#include "engine/platform/Preferences.h"
#include "engine/render/Model.h"
#include "engine/render/Renderer.h"
#include "engine/scene/App.h"
#include "engine/scene/Scene.h"
#include "game/GameFixture.h"
#include "game/player/VisualController.h"

namespace game {
namespace {

/// The loading screen reads and builds ahead what the levels use, so that none of it is done while a player plays.
class WarmupTest : public test::GameFixture {
protected:
    static std::vector<std::string> Logged() {
        std::vector<std::string> lines;
        for (const auto& [kind, what] : engine::FirstUse().entries) lines.push_back(kind + " " + what);
        return lines;
    }

    /// Plays the level that is built to a win with a grown character, and comes back through its screens to the
    /// menu, where the next level is built.
    void PlayLevel() {
        Game().StartGameplay();
        ASSERT_TRUE(RunTo(32));
        for (int level = 0; level < 3; ++level) Visuals().GotItem(200);
        ASSERT_TRUE(AwaitState(GameState::FinishSuccess));
        app.Advance(2);
        Game().FullyFinishGameplay();
        app.Frames(3);
        if (State() == GameState::Home) Game().ExitHome();  // some level numbers open the home first
        ASSERT_EQ(State(), GameState::Menu);
        app.Frames(3);
    }
};

TEST_F(WarmupTest, WatchingStartsWhenTheLoadingScreenIsDone) {
    engine::Prefs().SetString("nickname", "Tester");
    engine::CurrentScene().Load("Main");
    app.Frames(3);
    EXPECT_EQ(State(), GameState::Loading);
    EXPECT_FALSE(engine::FirstUse().watching);
    ASSERT_TRUE(AwaitState(GameState::Menu, 10));
    EXPECT_TRUE(engine::FirstUse().watching);
    EXPECT_FALSE(engine::FirstUse().logged);
}

TEST_F(WarmupTest, LevelsAndTheirScreensReadAndBuildNothingForTheFirstTime) {
    Boot();
    int choices = 0;
    Gameplay().OnChooseDoorEntered.Subscribe(&Game(), [&] { ++choices; });
    for (int level = 0; level < 3; ++level) PlayLevel();

    EXPECT_GT(choices, 0) << "no choice door was entered, so the pickups of another character were never needed";
    EXPECT_THAT(Logged(), ::testing::IsEmpty());
}

TEST_F(WarmupTest, InAWindowEveryModelIsBuiltAtEachDetailButThePlayersLooks) {
    // Stands for a window: with something drawn each frame, far things ask for the coarser meshes too.
    const engine::Object window;
    engine::App::Current().OnDraw.Subscribe(&window, [] {});
    Boot();

    std::set<const engine::Model*> looks, elsewhere;
    std::set<const engine::MeshRenderer*> wearing;
    for (const auto& [character, set] : Visuals().characterSets) {
        for (const auto& renderer : set->GetAllInChildren<engine::MeshRenderer>(engine::Search::All)) {
            wearing.insert(renderer.Get());
            looks.insert(renderer->model.get());
        }
    }
    for (const auto& renderer : engine::CurrentScene().FindAll<engine::MeshRenderer>(engine::Search::All)) {
        if (!wearing.contains(renderer.Get())) elsewhere.insert(renderer->model.get());
    }
    std::set<const engine::Model*> expected;
    std::ranges::set_difference(looks, elsewhere, std::inserter(expected, expected.end()));
    ASSERT_GT(expected.size(), 10u);

    std::set<const engine::Model*> builtLate;
    for (const std::shared_ptr<engine::Model>& model : engine::Assets().Loaded<engine::Model>()) {
        const std::size_t before = engine::FirstUse().entries.size();
        model->Prepare();
        if (engine::FirstUse().entries.size() > before) builtLate.insert(model.get());
    }
    EXPECT_EQ(builtLate, expected);
}

}  // namespace
}  // namespace game
