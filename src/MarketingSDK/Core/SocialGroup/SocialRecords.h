/*
 * Holds the records for groups, their members and their messages, and wraps them in a struct for
 * each kind of backend answer. The wrapper's member bears the key of that answer, so its name
 * cannot be changed on this side alone.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace marketing {

// The fields are named as the keys of the backend's answers.

struct Group {
    std::string group_id, owner, status;
    std::int64_t created_at = 0;

    std::string ToString() const;
};

struct GroupUser {
    std::string user_id, group_id;
    int role = 0;
    std::string status;

    std::string ToString() const;
};

struct GroupMessage {
    std::string msg_id, user_id, group_id, message, message_type, message_content;
    std::int64_t created_at = 0, expired_at = 0;

    std::string ToString() const;
};

// clang-format off
struct CreateGroupResponse { GroupUser groupCreate; };
// Deleting a group answers with a Group, but creating one answers with a GroupUser, which has a
// role but no owner or created_at.
struct DeleteGroupResponse { Group groupDelete; };
struct GetGroupResponse { Group getGroup; };
struct GetGroupUserResponse { GroupUser getGroupUser; };
// The plural answers hold lists, which are empty by default; the singular ones always hold a
// record, with empty strings and zeros until it is filled.
struct GetGroupUsersResponse { std::vector<GroupUser> getGroupUsers; };
struct GetGroupMessagesResponse { std::vector<GroupMessage> getGroupMessages; };
struct SetGroupManagerResponse { GroupUser groupSetManager; };
struct JoinGroupUserResponse { GroupUser groupUserJoin; };
struct LeaveGroupUserResponse { GroupUser groupUserLeave; };
struct DeleteGroupUserResponse { GroupUser groupUserDelete; };
struct UpgradeGroupUserResponse { GroupUser groupUserUpgrade; };
struct DowngradeGroupUserResponse { GroupUser groupUserDowngrade; };
// clang-format on

struct GroupMessageSendResponse {
    GroupMessage groupMessageSend;

    std::string ToString() const { return groupMessageSend.ToString(); }
};

struct GroupMessageReceiveResponse {
    // One letter separates this key, for a message received, from groupMessageSend, the answer to
    // sending one.
    GroupMessage groupMessageSent;

    std::string ToString() const { return groupMessageSent.ToString(); }
};

}  // namespace marketing
