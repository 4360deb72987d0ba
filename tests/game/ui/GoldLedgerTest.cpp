/*
 * Lets a bot play twenty runs and keeps a second set of books beside the game's own. Ledger adds
 * up payouts from the events that announce them, and finds purchases by comparing which
 * decorations are owned before and after a step. The loop plays frame by frame and, whenever the
 * game state changes, compares the stored gold and the visible counter with the ledger. The ledger
 * has to subscribe before the bot acts, or early payouts would be missing from its sum.
 */
#include "engine/core/Enum.h"
#include "engine/ui/Button.h"
#include "game/flow/GameManager.h"
#include "game/ui/ScreensFixture.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/home/ItemUI.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/GameplayPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/panels/TiktokLiveController.h"
#include "playtest/Bot.h"
#include "playtest/Recorder.h"
#include "widgets/CurrencyHudWidget.h"

namespace game {
namespace {

/// What the player was paid and what they paid, as the screens offered it.
class Ledger : public engine::Object {
public:
    int earned = 0, spent = 0;

    Ledger(UIManager& ui, GameManager& game) {
        for (const auto& item : game.homeManager->homeItems) {
            // These pointers lead into the upgrades lists, so the lists must stay in place for as
            // long as the ledger is used.
            for (const HomeItemData& variant : item->upgrades) _variants.push_back(&variant);
        }
        FinishSuccessPanel& success = *ui.finishSuccessPanel;
        success.pointMultiplyChart->MultiplyEarned.Subscribe(
            this, [this, &success](int multiplier) { earned += multiplier * success.levelGoldCount; });
        game.OnGetCurrency.Subscribe(this, [this](int count, engine::Vec3, int) { earned += count; });  // pickups
        // The emoji event does not tell which door it belongs to, so the last door's kind is kept
        // here. A pop pays 10 after a good door and nothing after a bad one.
        game.OnCameraFullyTurnedToDoorAction.Subscribe(this, [this](bool isGood) { _isGoodDoor = isGood; });
        ui.gameplayPanel->tiktokLiveController->OnLiveEmojiPopped.Subscribe(this, [this](engine::Vec2) {
            if (_isGoodDoor) earned += 10;
        });
    }

    /// The price of each decoration that became the player's during the step, unless a reward gave it.
    void Step(const std::function<void()>& step, bool isRewarded) {
        const std::vector<bool> before = Owned();
        step();
        const std::vector<bool> after = Owned();
        for (std::size_t i = 0; i < after.size(); ++i) {
            // Both lists follow the order of _variants, so one index means the same decoration in
            // all three. The isRewarded flag covers the whole step, which is why adverts and
            // ordinary frames are stepped apart.
            if (after[i] && !before[i] && !isRewarded) spent += static_cast<int>(_variants[i]->cost);
        }
    }

private:
    std::vector<bool> Owned() const {
        std::vector<bool> owned;
        for (const HomeItemData* variant : _variants) owned.push_back(variant->IsOwned());
        return owned;
    }

    bool _isGoodDoor = false;
    std::vector<const HomeItemData*> _variants;
};

class GoldLedgerTest : public test::ScreensFixture {};

TEST_F(GoldLedgerTest, OverTwentyLevelsTheStoredGoldIsAllEarnedLessAllSpentAndTheCountersShowIt) {
    Boot();
    Ledger ledger(Ui(), Game());
    playtest::Bot bot(playtest::Style::random, 7);
    bot.mayResize = false;
    playtest::Recorder recorder;
    const int start = StoredGold();

    GameState state = State();
    int visits = 0;
    while (recorder.finished.size() < 20) {
        // An open advert is ended before the bot acts. About half are watched to the end, and only
        // then does a decoration gained in that step count as free.
        if (test::HeldAdPlatform::current->isShowing) {
            const bool watches = engine::Random().Float() < 0.5f;
            ledger.Step([&] { EndAdvert(watches ? test::Advert::Earned : test::Advert::ClosedEarly); }, watches);
        }
        bot.Think();
        ledger.Step([&] { app.Frames(1); }, false);
        recorder.Watch();
        // The exchange stores the new state and yields the old one, so the checks below run only
        // in a frame where the state changed.
        if (std::exchange(state, State()) == State()) continue;
        // Starting at 100, with 60 earned and 50 spent, the store must hold 110.
        const int expected = start + ledger.earned - ledger.spent;
        ASSERT_EQ(StoredGold(), expected) << "after " << recorder.finished.size() << " runs";
        const widgets::CurrencyHudWidget* counter = state == GameState::Menu ? &*Ui().menuPanel->currencyHudWidget
                                                    : state == GameState::Gameplay
                                                        ? &*Ui().gameplayPanel->currencyHudWidget
                                                    : state == GameState::Home ? &*Ui().homePanel->currencyHudWidget
                                                                               : nullptr;
        // States other than menu, gameplay and home leave the pointer null and have only their
        // stored gold checked.
        if (counter) {
            EXPECT_EQ(counter->TargetAmount(), expected) << engine::EnumName(state);
        }
        visits += state == GameState::Home;
        ASSERT_LT(engine::Time().now, 3600) << "stalled";
    }
    // Without any income or visit to the home screen, the balance could hold without having tested
    // much.
    EXPECT_GT(ledger.earned, 0);
    EXPECT_GT(visits, 0);
    std::cerr << "earned " << ledger.earned << ", spent " << ledger.spent << ", home visits " << visits << "\n";
}

}  // namespace
}  // namespace game
