/*
 * Shows five rows around the player and animates a climb after a level. ActivateBoard sets the
 * rows, and either button then starts GetReward, which works out the climb and runs
 * MovePlayerRank. Down to rank 3 the player's row stays put while rivals scroll past; from there
 * it swaps places upward. rankList keeps the scene's order, while _rankBackupList holds the rows
 * by their current slot and is reordered at each step. Rank and followers are stored in
 * preferences before the animation begins.
 */
#include "game/ui/leaderboard/Leaderboard.h"

#include <algorithm>
#include <numeric>

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ui/RewardedVideo.h"
#include "game/ui/leaderboard/LeaderboardItem.h"
#include "game/ui/panels/NicknameModel.h"

namespace game {
namespace {

constexpr char kRankKey[] = "Rank";
constexpr char kFollowersKey[] = "FollowerCount";
constexpr int kFirstRank = 2000;
constexpr int kFirstFollowers = 60;
constexpr int kBoardRows = 5;
// An index from zero: three rivals stand above the player and one below.
constexpr int kClimbingSlot = 3;  // where the player stays while the rivals scroll past
constexpr int kLongClimb = 16;    // rivals
constexpr float kSwapSlowness = 2.2f;

/// Stored ranks and scores can be anything, so sums of them saturate.
int BoardNumber(double value) { return std::max(0, engine::ToInt(value)); }

}  // namespace

void Leaderboard::Describe(engine::Fields<Leaderboard>& f) {
    f.Base<UIPanel>();
    f("rewardButton", &Leaderboard::rewardButton)("noThanksButton", &Leaderboard::noThanksButton);
    f("rewardedText", &Leaderboard::rewardedText)("defaultText", &Leaderboard::defaultText);
    f("rankList", &Leaderboard::rankList)("passSound", &Leaderboard::passSound);
    f("slidingCurve", &Leaderboard::slidingCurve);
    f("panelsSlidingMinTime", &Leaderboard::panelsSlidingMinTime);
    f("panelsSlidingMaxTime", &Leaderboard::panelsSlidingMaxTime);
    f("levelRiseCurve", &Leaderboard::levelRiseCurve)("levelCountToDependCurve", &Leaderboard::levelCountToDependCurve);
    f("minRiseCount", &Leaderboard::minRiseCount)("maxRiseCount", &Leaderboard::maxRiseCount);
}

void Leaderboard::OnCreate() {
    // Slot positions are recorded before any row moves, since the rows later trade places.
    for (const auto& row : rankList) _initialPositions.push_back(row->node().LocalPosition());
    rewardButton->OnClick.Subscribe(this, [this] {
        // Both buttons go off at the first press, so one board can't start two climbs.
        SetButtonsInteractable(false);
        ShowRewarded(this, "Leaderboard", "leaderboard", [this](bool isCompleted) { GetReward(isCompleted); });
    });
    noThanksButton->OnClick.Subscribe(this, [this] {
        SetButtonsInteractable(false);
        GetReward(false);
    });
}

void Leaderboard::ReadNames() {
    _names.clear();
    for (const std::string& line : engine::Split(engine::Assets().ReadText("names.txt").value_or(""), '\n')) {
        if (const std::string_view name = engine::Trim(line); !name.empty()) _names.emplace_back(name);
    }
    // A missing or blank file still leaves one name, because rivals are picked from this list.
    if (_names.empty()) _names.emplace_back(NicknameModel::kDefaultName);
}

LeaderboardItem& Leaderboard::Player() const { return *_rankBackupList[_playerSlot]; }

void Leaderboard::SetButtonsInteractable(bool interactable) {
    rewardButton->interactable = interactable;
    noThanksButton->interactable = interactable;
}

void Leaderboard::ActivateBoard(int levelLiveCount) {
    SetButtonsInteractable(true);
    _levelLiveCount = levelLiveCount;
    _playerRank = engine::Prefs().GetInt(kRankKey);
    // Ranks start at 1, so a stored value below that means a new start. It also keeps the upper
    // bound of the climb from going negative.
    if (_playerRank < 1) _playerRank = kFirstRank;
    // Must come before Player(), which reads the slot and the row list that are set up here.
    SetLeaderBoard();

    node().SetLocalScale(0.8f);
    node().TweenScale(1, 0.3f).WithEase(engine::Ease::OutBack);
    engine::Node& playerRow = Player().node();
    playerRow.SetSiblingIndex(kBoardRows);
    playerRow.TweenScale(1.16f, 1).WithEase(engine::Ease::OutQuart);
    defaultText->text = std::to_string(levelLiveCount);
    // Doubled as a double, so a large count can't overflow an int.
    rewardedText->text = std::to_string(BoardNumber(2.0 * levelLiveCount));
}

void Leaderboard::SetLeaderBoard() {
    if (_names.empty()) ReadNames();
    _rankBackupList = rankList;
    // Rank 2000 takes slot 3, and the rows show 1997 to 2001. From rank 3 upward the slot equals
    // the rank: rank 2 sits in slot 2, and slot 0 gets rank 0.
    _playerSlot = std::min(_playerRank, kClimbingSlot);
    const double followers = BoardNumber(engine::Prefs().GetInt(kFollowersKey, kFirstFollowers));
    const std::string nickname = engine::Prefs().GetString("nickname");

    for (int slot = 0; slot < kBoardRows; ++slot) {
        LeaderboardItem& row = *rankList[slot];
        // An earlier climb leaves rows moved and scaled, so they return to their starting state
        // first.
        row.node().KillTweens();
        row.node().SetLocalPosition(_initialPositions[slot]);
        row.node().SetLocalScale(1);
        const int placesAhead = _playerSlot - slot;
        row.rank = BoardNumber(static_cast<double>(_playerRank) - placesAhead);
        // About ten followers per place. With 60 followers and a draw of 0, the row two places
        // ahead gets 80 and the one below gets 50.
        row.score = BoardNumber(followers + placesAhead * (engine::Random().Int(-3, 3) + 10));
        if (placesAhead == 0) {
            row.name = engine::Trim(nickname).empty() ? NicknameModel::kDefaultName : nickname;
        } else {
            row.name = engine::Random().Pick(_names);
        }
        row.UpdateItem(placesAhead == 0);
    }
}

int Leaderboard::CalculateRiseUpCount(bool isRewardedSeen) const {
    const float level = static_cast<float>(engine::Prefs().GetInt("TotalLevelCount"));
    const float depend = static_cast<float>(levelCountToDependCurve);
    int climb = 0;
    if (level > depend) {
        // The curve's input grows by 0.2 a level and reaches 1 six levels past the threshold. With
        // a rise of 4 and a minimum of 5, the climb is 6 places, or 12 with the video.
        const int rise = engine::ToInt(levelRiseCurve.Evaluate(0.2f * (level - depend - 1)) * 4);
        climb = isRewardedSeen ? minRiseCount + rise + 3 : rise + 2;
    } else {
        const int factor = isRewardedSeen ? 2 : 1;
        const float share = levelRiseCurve.Evaluate(1 / depend * (level + 1));
        // The video doubles both parts. With a minimum of 5, a maximum of 10 and a share of 0.5,
        // the climb is 10 places, or 20 with the video.
        climb = factor * minRiseCount + engine::ToInt(share * static_cast<float>(factor * maxRiseCount));
    }
    // Stops the climb at rank 1; a player already there climbs 0 places.
    return std::clamp(climb, 0, _playerRank - 1);
}

void Leaderboard::GetReward(bool isCompleted) { Run(MovePlayerRank(CalculateRiseUpCount(isCompleted))); }

/// The climb's time is shared out along a curve. A swap into the top three is never instant, so it takes the curve half
/// a step in when it comes first.
std::vector<float> Leaderboard::SlideTimes(int count) const {
    const engine::Curve pace = count < kLongClimb ? engine::Curve::Line(0, 0, 1, 1) : slidingCurve;
    const auto paceAt = [&](float step) { return pace.Evaluate(step / static_cast<float>(count)); };
    // The upper end is the longest early climb, with the video seen and the curve at 1. Climbs
    // between the two ends get a time in proportion.
    const float length =
        engine::InverseLerp(static_cast<float>(minRiseCount), static_cast<float>(2 * (maxRiseCount + minRiseCount)),
                            static_cast<float>(count));
    const float total = engine::Lerp(panelsSlidingMinTime, panelsSlidingMaxTime, length);

    std::vector<float> times;
    for (int step = 0; step < count; ++step) times.push_back(paceAt(static_cast<float>(step)));
    // The pace at the very end counts in the sum but belongs to no step. For 2 steps on the
    // straight line, the weights 0 and 0.5 plus the end's 1 make 1.5, so a total of 3 seconds
    // gives steps of 0 and 1 second.
    const float sum = std::accumulate(times.begin(), times.end(), pace.Evaluate(1));
    // Changed after the sum, so the other steps keep their times. In the same example the first
    // step becomes 0.25 times 2, or half a second.
    if (count > 0 && _playerRank <= kClimbingSlot) times[0] = paceAt(0.5f);
    for (float& time : times) time *= sum > 0 ? total / sum : 0;
    return times;
}

engine::Routine Leaderboard::MovePlayerRank(int count) {
    // Refers to the row itself, so it stays the player's while the slots are reordered.
    LeaderboardItem& player = Player();
    // The followers gained per place; a climb of 0 places divides by 1.
    const float rise = static_cast<float>(_levelLiveCount) / static_cast<float>(std::max(count, 1));
    // Starts three places ahead. With a score of 100, a gain of 50 over 10 places and a draw of 2,
    // it is 113, and the first new rival gets 118. New rivals that are passed thus end at or just
    // below the player's final 150.
    double rivalScore = 3.0 * rise + player.score - engine::Random().Float(0, std::max(0.f, rise - 1));
    player.score = BoardNumber(static_cast<double>(player.score) + _levelLiveCount);
    player.UpdateItem(true);

    // Stored first, so that leaving during the climb loses nothing. From the top, the player starts again further down.
    const int newRank = _playerRank - count;
    engine::Prefs().SetInt(kRankKey, newRank > 1 ? newRank : engine::Random().Int(50, 100));
    engine::Prefs().SetInt(kFollowersKey, player.score);

    const std::vector<float> times = SlideTimes(count);
    for (float seconds : times) {
        // Both kinds of step lower player.rank. From rank 6, a climb of 4 scrolls three times to
        // rank 3 and then swaps once to rank 2.
        if (player.rank > kClimbingSlot) {
            rivalScore += rise;
            ScrollPastRival(seconds, BoardNumber(rivalScore));
        } else {
            // Changes the loop's copy, so the closing scale tween still uses the unstretched time.
            seconds *= kSwapSlowness;
            SwapWithRival(seconds);
        }
        if (!passSound->IsPlaying()) passSound->Play();
        co_await engine::Seconds(seconds);
    }

    co_await player.node().TweenScale(1, times.empty() ? 0 : times.back());
    co_await engine::RealSeconds(1);
    UpdateCompleted();
}

/// The rival just above drops below the player, and the bottom row comes back at the top as a new one.
void Leaderboard::ScrollPastRival(float seconds, int newRivalScore) {
    auto& rows = _rankBackupList;
    // The player's row stays in slot 3. With the player at rank 10, the slots go from ranks 7 to
    // 11 to ranks 6 to 10, and the rival from slot 2 lands in slot 4.
    rows = {rows[4], rows[0], rows[1], rows[3], rows[2]};
    rows[0]->name = engine::Random().Pick(_names);
    rows[0]->score = newRivalScore;

    const int playerRank = Player().rank - 1;
    for (int slot = 0; slot < kBoardRows; ++slot) {
        rows[slot]->rank = playerRank + slot - kClimbingSlot;
        rows[slot]->UpdateItem(slot == kClimbingSlot);
        // The new top row jumps into place, as a slide would carry it across the whole board from
        // the bottom.
        if (slot != kClimbingSlot) Slide(*rows[slot], slot, slot == 0 ? 0 : seconds);
    }
}

void Leaderboard::SwapWithRival(float seconds) {
    std::swap(_rankBackupList[_playerSlot], _rankBackupList[_playerSlot - 1]);
    // The ranks are swapped back, so they stay with the slots while the rows move: the player goes
    // from 3 to 2 and the rival from 2 to 3.
    std::swap(_rankBackupList[_playerSlot]->rank, _rankBackupList[_playerSlot - 1]->rank);
    for (int slot : {_playerSlot, _playerSlot - 1}) {
        _rankBackupList[slot]->UpdateRank();
        Slide(*_rankBackupList[slot], slot, seconds);
    }
    // Comes last, because the lines above need the old slot. Until then Player() would return the
    // rival.
    --_playerSlot;
}

void Leaderboard::Slide(LeaderboardItem& row, int slot, float seconds) {
    // The slide is owned by the row, so this ends an unfinished slide, while the player's scaling
    // was started on the node without that owner.
    row.KillTweens();
    if (seconds <= 0) return row.node().SetLocalPosition(_initialPositions[slot]);
    row.node()
        .TweenPosition(_initialPositions[slot], seconds, engine::Space::Local)
        .WithEase(engine::Ease::Linear)
        .OwnedBy(&row);
}

}  // namespace game
