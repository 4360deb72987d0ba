/*
 * Defines what a group platform can be asked to do, with a default for each operation, so that a
 * concrete platform overrides just what it supports. SocialGroupManager reaches these methods
 * through pointers to members. Operations with a completion pass it to Refuse by default, while
 * the two subscription calls do nothing.
 */
#pragma once

#include "MarketingSDK/Core/PlatformBase.h"
#include "MarketingSDK/Core/Server/Completion.h"
#include "MarketingSDK/Core/SocialGroup/SocialRecords.h"

namespace marketing {

/// Groups of players, with roles and a chat. By default every request fails.
class SocialGroupPlatformBase : public PlatformBase {
public:
    using Factory = PlatformFactory<SocialGroupPlatformBase>;
    using PlatformBase::PlatformBase;

    // A plain public field with no change notice; SocialGroupManager::GroupId() reads it directly.
    std::string GroupId;

    // An override replaces the call to Refuse as well, so it takes on the duty to complete the
    // request, on failure too.
    virtual void CreateGroup(Completion<CreateGroupResponse> done) { Refuse(done); }
    virtual void DeleteGroup(Completion<DeleteGroupResponse> done) { Refuse(done); }
    virtual void GetGroupUser(Completion<GetGroupUserResponse> done) { Refuse(done); }
    virtual void GetGroupUsers(Completion<GetGroupUsersResponse> done) { Refuse(done); }
    virtual void GetGroup(Completion<GetGroupResponse> done) { Refuse(done); }
    virtual void SetGroupManager(Text /*userId*/, Completion<SetGroupManagerResponse> done) { Refuse(done); }
    virtual void JoinGroupUser(Text /*groupId*/, Completion<JoinGroupUserResponse> done) { Refuse(done); }
    virtual void LeaveGroupUser(Completion<LeaveGroupUserResponse> done) { Refuse(done); }
    virtual void DeleteGroupUser(Text /*userId*/, Completion<DeleteGroupUserResponse> done) { Refuse(done); }
    virtual void UpgradeGroupUser(Text /*userId*/, int /*role*/, Completion<UpgradeGroupUserResponse> done) {
        Refuse(done);
    }
    virtual void DowngradeGroupUser(Text /*userId*/, int /*role*/, Completion<DowngradeGroupUserResponse> done) {
        Refuse(done);
    }
    // There is no completion to refuse here, so on a platform without this override the caller
    // simply gets no messages.
    virtual void SubscribeGroupMessages(std::function<void(const GroupMessageReceiveResponse&)> /*onMessage*/) {}
    virtual void UnsubscribeGroupMessages() {}
    virtual void GetGroupMessages(Completion<GetGroupMessagesResponse> done) { Refuse(done); }
    virtual void SendGroupMessage(Text /*message*/, Text /*type*/, Text /*content*/,
                                  Completion<GroupMessageSendResponse> done) {
        Refuse(done);
    }
};

}  // namespace marketing
