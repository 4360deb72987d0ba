/*
 * Works the menus, finish screens and home by tapping, one small action at a time. Each call waits
 * for its turn on the real clock, then hands over to the routine for the current state, which
 * looks at what can be tapped now and takes the next step. Taps that cannot land report failure,
 * and the routines use that to fall back on another button. The plan's one-time wishes are cleared
 * as they are tried.
 */
#include "playtest/Navigator.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "game/flow/GameManager.h"
#include "game/player/PlayerManager.h"
#include "game/ui/home/HomeItem.h"
#include "game/ui/home/HomeManager.h"
#include "game/ui/home/HomePanel.h"
#include "game/ui/home/HomeUpgradeItem.h"
#include "game/ui/home/ItemUI.h"
#include "game/ui/leaderboard/Leaderboard.h"
#include "game/ui/leaderboard/LeaderboardItem.h"
#include "game/ui/panels/FinishFailPanel.h"
#include "game/ui/panels/FinishSuccessPanel.h"
#include "game/ui/panels/MenuPanel.h"
#include "game/ui/panels/NicknameModel.h"
#include "game/ui/panels/PointMultiplyChart.h"
#include "game/ui/panels/SettingsPopup.h"
#include "game/ui/panels/UIManager.h"

namespace playtest {
namespace {

constexpr double kReadingSeconds = 1.5;  // of a new screen
constexpr double kGlanceSeconds = 0.5;
constexpr int kErrandsPerHomeVisit = 3;

}  // namespace

void Navigator::Think(Intent& intent) {
    const double now = engine::Time().realNow;
    // A new state brings a fresh wait and a fresh set of home errands.
    if (std::exchange(_state, _game.State()) != _game.State()) {
        _nextActionAt = now + kReadingSeconds;
        _homeErrandsLeft = kErrandsPerHomeVisit;
    }
    if (now < _nextActionAt) return;
    // Set before acting, because a tap that lands pushes it further to the longer reading time.
    _nextActionAt = now + kGlanceSeconds;

    // Comes before the state, since a stopped clock means something lies over the screen whatever
    // the state is.
    if (engine::Time().scale == 0) return CloseOverlay();
    switch (_state) {
        case game::GameState::Menu: return UseMenu(intent);
        case game::GameState::FinishSuccess: return LeaveSuccess(intent);
        case game::GameState::FinishFail: return LeaveFailure(intent);
        case game::GameState::Home: return UseHome();
        default: return;
    }
}

bool Navigator::Tap(const engine::Control* control) {
    const std::optional<engine::Vec2> point = TapPoint(control);
    if (!point) return false;
    _finger.Tap(*point);
    _nextActionAt = engine::Time().realNow + kReadingSeconds;
    return true;
}

// An advert stops the clock. Any of its buttons ends it, with or without the reward.
void Navigator::CloseOverlay() {
    // The first call only notes the overlay and the next one taps, so at least a glance passes
    // between them.
    if (!std::exchange(_hasSeenOverlay, true)) return;
    std::vector<engine::Ref<engine::Button>> buttons = engine::CurrentScene().FindAll<engine::Button>();
    std::erase_if(buttons, [](const auto& button) { return !TapPoint(button.Get()); });
    if (!buttons.empty()) Tap(_random.Pick(buttons).Get());
    _hasSeenOverlay = false;
    // Replaces the longer wait that the tap has just set.
    _nextActionAt = engine::Time().realNow + kGlanceSeconds;
}

void Navigator::UseMenu(Intent& intent) {
    const game::MenuPanel& menu = *_game.ui->menuPanel;
    if (menu.needNickname) return EnterNickname();
    if (menu.settingsPopup->IsShown()) return UseSettings();
    // The flag is set only once the popup is seen open, so a tap that fails is tried again on a
    // later call.
    if (!_hasSeenSettings && Tap(menu.settingsButton.Get())) return;
    // The wish is dropped even when the button cannot be tapped; the run then starts instead of
    // waiting for it.
    if (std::exchange(intent.goesHome, false) && Tap(menu.homeButton.Get())) return;
    Tap(menu.startButton.Get());
}

// Takes three calls: the first focuses the field, the second types, the third confirms. Testing
// for text first keeps the name from being typed twice.
void Navigator::EnterNickname() {
    const game::NicknameModel& model = *_game.ui->menuPanel->nicknameModel;
    if (!model.inputField->text.empty()) {
        Tap(model.doneButton.Get());
    } else if (model.inputField->IsFocused()) {
        _finger.Type("Robin");
    } else {
        Tap(model.inputField.Get());
    }
}

void Navigator::UseSettings() {
    const game::SettingsPopup& settings = *_game.ui->menuPanel->settingsPopup;
    _hasSeenSettings = true;
    // A toggle that cannot be tapped does not use up a turn, and the popup is closed instead.
    if (_togglesLeft > 0 && Tap(settings.vibrationToggle.Get())) {
        --_togglesLeft;
    } else {
        Tap(settings.closeButton.Get());
    }
}

// While neither refusal can be tapped nothing happens, and the next call looks again. When the
// reward is wanted but out of reach, the refusal is tapped.
void Navigator::LeaveSuccess(const Intent& intent) {
    const game::PointMultiplyChart& chart = *_game.ui->finishSuccessPanel->pointMultiplyChart;
    const game::Leaderboard& board = *_game.ui->finishSuccessPanel->leaderBoard;
    // An offer is weighed only once its refusal has faded in.
    if (TapPoint(chart.noThanksButton.Get())) {
        if (!(intent.takesMultiplier && Tap(chart.rewardButton.Get()))) Tap(chart.noThanksButton.Get());
    } else if (TapPoint(board.noThanksButton.Get())) {
        if (!(intent.takesLeaderboardBoost && Tap(board.rewardButton.Get()))) Tap(board.noThanksButton.Get());
    }
}

void Navigator::LeaveFailure(Intent& intent) {
    const game::FinishFailPanel& panel = *_game.ui->finishFailPanel;
    // The wish is cleared before the checkpoint is checked, so a second failure under the same
    // plan takes the plain retry.
    const bool restarts = std::exchange(intent.restartsAtCheckpoint, false) && _game.player->IsCheckpointActive();
    if (!(restarts && Tap(panel.checkPointContinue.Get()))) Tap(panel.checkPointRetry.Get());
}

void Navigator::UseHome() {
    const game::HomePanel& panel = *_game.ui->homePanel;
    const game::HomeManager& home = *game::GameManager::Instance->homeManager;
    if (home.isCamMoving) return;
    // The back button can be reached only while the list of variants is open, so it tells the two
    // views apart.
    if (TapPoint(panel.backButton.Get())) return UseVariantList();

    // Every other errand buys a decoration, when the gold is enough; the rest look at the variants of one.
    _variantSteps = 0;
    // Three errands leave 2, 1 and 0 after the count, so the first and third prefer buying and the
    // second prefers editing. Either kind stands in when the other has no button to tap. The
    // fourth call finds none left and leaves.
    if (_homeErrandsLeft-- > 0) {
        std::vector<const engine::Button*> buys, edits;
        for (const auto& item : home.homeItems) {
            const game::ItemUI& buttons = *item->itemUI;
            if (TapPoint(buttons.buyButton.Get())) buys.push_back(buttons.buyButton.Get());
            if (TapPoint(buttons.upgradeButton.Get())) edits.push_back(buttons.upgradeButton.Get());
        }
        const auto& choices = !buys.empty() && (_homeErrandsLeft % 2 == 0 || edits.empty()) ? buys : edits;
        if (!choices.empty() && Tap(_random.Pick(choices))) return;
    }
    Tap(panel.exitButton.Get());
}

// Picks a variant, then takes it in whichever way is offered, then goes back.
void Navigator::UseVariantList() {
    const game::HomePanel& panel = *_game.ui->homePanel;
    // Counts the calls since the room was last in view. A step that finds nothing to tap goes back
    // at once.
    const int step = _variantSteps++;
    if (step == 0 && !panel.activeItems.empty() && Tap(_random.Pick(panel.activeItems)->upgradeButton.Get())) return;
    if (step == 1 && (Tap(panel.upgradeButton.Get()) || Tap(panel.useButton.Get()) || Tap(panel.rewardButton.Get())))
        return;
    Tap(panel.backButton.Get());
}

}  // namespace playtest
