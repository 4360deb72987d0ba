/*
 * Stands between the game and a single group platform. Group requests go through Ask, which calls
 * the matching member function of the platform if it is initialized. Focus, shutdown and consent
 * changes skip that test and reach the platform in any state. The operations are virtual, so a
 * pointer to a base member still runs the concrete platform's override.
 */
#pragma once

#include "MarketingSDK/Core/ManagerBase.h"
#include "MarketingSDK/Core/SocialGroup/SocialGroupPlatformBase.h"

namespace marketing {

/// The player's group. A request made before the platform has started is dropped, and is not completed.
class SocialGroupManager : public ManagerBase {
    using Platform = SocialGroupPlatformBase;

public:
    static constexpr const char* DummyPlatformTypeName =
        "Tervalon.MarketingSDK.Dummy.SocialGroup.DummySocialGroupPlatform";

    SocialGroupManager(engine::Object& monoHandler, marketing::Settings& settings);

    // Reads the platform's own flag, so the manager holds no second copy that could fall out of
    // step.
    bool IsInitialized() const { return _platform->IsInitialized; }
    // Not guarded by Ask: before the platform has started it gives whatever the platform's field
    // holds.
    Text GroupId() const { return _platform->GroupId; }

    void CreateGroup(Completion<CreateGroupResponse> done) { Ask(&Platform::CreateGroup, done); }
    void DeleteGroup(Completion<DeleteGroupResponse> done) { Ask(&Platform::DeleteGroup, done); }
    void GetGroupUser(Completion<GetGroupUserResponse> done) { Ask(&Platform::GetGroupUser, done); }
    void GetGroupUsers(Completion<GetGroupUsersResponse> done) { Ask(&Platform::GetGroupUsers, done); }
    void GetGroup(Completion<GetGroupResponse> done) { Ask(&Platform::GetGroup, done); }
    void SetGroupManager(Text userId, Completion<SetGroupManagerResponse> done) {
        Ask(&Platform::SetGroupManager, userId, done);
    }
    void JoinGroupUser(Text groupId, Completion<JoinGroupUserResponse> done) {
        Ask(&Platform::JoinGroupUser, groupId, done);
    }
    void LeaveGroupUser(Completion<LeaveGroupUserResponse> done) { Ask(&Platform::LeaveGroupUser, done); }
    void DeleteGroupUser(Text userId, Completion<DeleteGroupUserResponse> done) {
        Ask(&Platform::DeleteGroupUser, userId, done);
    }
    // The role is passed on unchanged, with no range check at this level; the same goes for
    // DowngradeGroupUser.
    void UpgradeGroupUser(Text userId, int role, Completion<UpgradeGroupUserResponse> done) {
        Ask(&Platform::UpgradeGroupUser, userId, role, done);
    }
    void DowngradeGroupUser(Text userId, int role, Completion<DowngradeGroupUserResponse> done) {
        Ask(&Platform::DowngradeGroupUser, userId, role, done);
    }

    // A subscription is not kept for later. One made too early has to be made again once
    // IsInitialized() is true.
    void SubscribeGroupMessages(std::function<void(const GroupMessageReceiveResponse&)> onMessage) {
        Ask(&Platform::SubscribeGroupMessages, onMessage);
    }
    void UnsubscribeGroupMessages() { Ask(&Platform::UnsubscribeGroupMessages); }
    void GetGroupMessages(Completion<GetGroupMessagesResponse> done) { Ask(&Platform::GetGroupMessages, done); }
    // Plain text takes the path of custom messages: "hi" goes out as message "hi", type "default"
    // and content "group_chat".
    void SendTextGroupMessage(Text message, Completion<GroupMessageSendResponse> done) {
        SendCustomGroupMessage(message, "default", "group_chat", done);
    }
    void SendCustomGroupMessage(Text message, Text type, Text content, Completion<GroupMessageSendResponse> done) {
        Ask(&Platform::SendGroupMessage, message, type, content, done);
    }

    void Initialize(bool dataSharable, bool isFirstSession, UtcTime firstSessionTime) override;
    void HandleFocus(bool hasFocus) override { _platform->HandleFocus(hasFocus); }
    void Shutdown() override { _platform->Shutdown(); }

private:
    void OnDataSharableChanged(bool dataSharable) override { _platform->TellConsent(dataSharable); }

    // The arguments must fit the parameters of the operation, so a mismatch fails to compile. A
    // new request needs a virtual method in the platform base and a one-line forwarder here.
    template <class Operation, class... Args>
    void Ask(Operation operation, const Args&... args) {
        // Unary * binds tighter than .*, so this reads as (*_platform).*operation. The pointer is
        // dereferenced first because unique_ptr has no ->* operator.
        if (IsInitialized()) (*_platform.*operation)(args...);
    }

    // Owned by the manager and set in the constructor. The methods use it without a null test, so
    // it must stay set for the manager's whole life.
    std::unique_ptr<Platform> _platform;
};

}  // namespace marketing
