#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace game {

class PlayerManager;

/// The nickname store. Not to be confused with utility::SaveManager, which keeps the save classes.
class SaveManager : public engine::Component {
public:
    engine::Ref<PlayerManager> playerManager;
    std::string nickNamePref = "nickname";
    engine::Event<> OnNeedNickName;

    static void Describe(engine::Fields<SaveManager>& f);

    /// Starts after the components that subscribe to OnNeedNickName on their own first frame.
    int ExecutionOrder() const override { return 10; }
    void OnStart() override { LoadOnStart(); }

    void LoadOnStart();
    void SetNickname(const std::string& nickname);
    void DeleteNickName();
};

}  // namespace game
