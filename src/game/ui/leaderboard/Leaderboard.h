#pragma once

#include <string>
#include <vector>

#include "game/ui/panels/UIPanel.h"

namespace engine {
class AudioSource;
class Button;
class Text;
}  // namespace engine

namespace game {

class LeaderboardItem;

/// Five rows of streamers, through which the player climbs after a won level.
class Leaderboard : public UIPanel {
public:
    engine::Ref<engine::Button> rewardButton, noThanksButton;
    engine::Ref<engine::Text> rewardedText, defaultText;
    std::vector<engine::Ref<LeaderboardItem>> rankList;  // five rows, top first
    engine::Ref<engine::AudioSource> passSound;
    engine::Curve slidingCurve;  // the pace of a long climb
    float panelsSlidingMinTime = 1, panelsSlidingMaxTime = 2;
    engine::Curve levelRiseCurve;
    int minRiseCount = 1, maxRiseCount = 1;
    int levelCountToDependCurve = 1;  // at least 1
    engine::Event<> UpdateCompleted;

    static void Describe(engine::Fields<Leaderboard>& f);

    void OnCreate() override;
    void OnStart() override { ReadNames(); }

    void ActivateBoard(int levelLiveCount);
    /// How many rivals a climb passes.
    int CalculateRiseUpCount(bool isRewardedSeen) const;

private:
    void ReadNames();
    void SetLeaderBoard();
    void SetButtonsInteractable(bool interactable);
    void GetReward(bool isCompleted);
    std::vector<float> SlideTimes(int count) const;
    engine::Routine MovePlayerRank(int count);
    void ScrollPastRival(float seconds, int newRivalScore);
    void SwapWithRival(float seconds);
    void Slide(LeaderboardItem& row, int slot, float seconds);
    LeaderboardItem& Player() const;

    std::vector<engine::Vec3> _initialPositions;
    std::vector<std::string> _names;
    std::vector<engine::Ref<LeaderboardItem>> _rankBackupList;  // the rows as they stand, top first
    int _playerSlot = 0;
    int _playerRank = 0;
    int _levelLiveCount = 0;
};

}  // namespace game
