/*
 * Loads a scene behind the loading screen and records, at each draw, how many loading panels there
 * are and whether the GameManager exists yet.
 */
#include "app/FirstPicture.h"

#include <gmock/gmock.h>

#include "app/Modules.h"
#include "game/flow/GameManager.h"
#include "game/ui/panels/LoadingPanel.h"
#include "support/TestApp.h"

namespace app {
namespace {

TEST(FirstPictureTest, TheFirstFrameHoldsTheLoadingScreenAloneAndTheSceneFollowsInPlaceOfIt) {
    test::TestApp app{RegisterModules};
    struct Seen {
        std::size_t loadingPanels = 0;
        bool game = false;
    };
    std::vector<Seen> frames;
    app.App().OnDraw.Subscribe(&engine::CurrentScene().Root(), [&] {
        frames.push_back({engine::CurrentScene().FindAll<game::LoadingPanel>().size(),
                          engine::CurrentScene().Find<game::GameManager>(engine::Search::All) != nullptr});
    });

    // The test steps no frame itself, so the one recorded draw happens inside this call, and the
    // scene is already Main when it returns.
    LoadBehindLoadingScreen("Main");

    // An assertion, because frames[0] is read next.
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].loadingPanels, 1u);
    EXPECT_FALSE(frames[0].game);
    EXPECT_EQ(engine::CurrentScene().Name(), "Main");
    EXPECT_EQ(engine::CurrentScene().FindAll<game::LoadingPanel>(engine::Search::All).size(), 1u);
    EXPECT_THAT(app.log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace app
