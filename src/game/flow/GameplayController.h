#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Node.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"
#include "game/finish/FinishPartData.h"
#include "game/player/CollectItemGroup.h"

namespace game {

class BakeManager;
class CameraController;
class DoorBase;
class EnviorenmentController;
class FinishManager;
class LevelManager;
class PlayerManager;
class SaveManager;

using CharacterCollectiblePair = SerializedDictionary<CharacterType, CollectItemGroup::GroupType>;

/// Runs one level, from its preparation to the result.
class GameplayController : public engine::Component {
public:
    engine::Ref<PlayerManager> playerManager;
    engine::Ref<CameraController> cameraController;
    engine::Ref<LevelManager> levelManager;
    engine::Ref<FinishManager> finishManager;
    engine::Ref<SaveManager> saveManeger;
    engine::Ref<BakeManager> bakeManager;
    engine::Ref<EnviorenmentController> enviorenmentController;
    CharacterCollectiblePair collectibleCharacterPair;
    std::vector<FinishPartData> finishDistances;

    bool IsActive = false;

    engine::Event<> OnChooseDoorEntered;

    static void Describe(engine::Fields<GameplayController>& f);

    /// It listens to the nickname store, which speaks up on its own first frame.
    int ExecutionOrder() const override { return -1; }
    void OnStart() override;

    void InitFinish();
    /// Builds the next level, or the current one again.
    void GetReadyToLevel(bool goNextLevel);
    void StartGameplay();
    void ContinueGameplay();
    void RetryGameplay();
    void RestartOnCheckPoint();

    /// The level's reward.
    float GetGoldCount() const;
    void SetGoldOnFinish(int goldenCount);
    void OnChangeCollectibleType(CollectItemGroup::GroupType openedGroup);
    void GotNickname(const std::string& nickname);

    // What the player's standing is worth at the finish
    float GetRampMoveDistance() const;
    float GetMinFlyDistance() const;
    float GetMaxFlyDistance() const;
    float GetBaloonRatio() const;
    /// At the lowest character level this loses the level.
    float GetRuloRatio();

private:
    void DoorEntered(DoorBase& door);
    void DoorExited(DoorBase& door);
    void StartDoorAction();
    void OnMiniGameCompleted(bool isSuccess);
    void OnChangedCharacterType(CharacterType characterType);
    void OnStagesCompleted();
    void OnRuloEntered(engine::Node& player);
    void OnFinishAnimStarted();
    void OnLevelComplete(bool isSuccess, bool isNeedHug, float goldCount);
    engine::Routine WaitForFinishUI(bool isSuccess);
    void FinishGameplay(bool success);
    void ForgetResult();
    void UpdateEnvironmentBorders();
    void BakeMeshs();

    bool _isDoorGood = false;
    bool _hasResult = false;
};

}  // namespace game
