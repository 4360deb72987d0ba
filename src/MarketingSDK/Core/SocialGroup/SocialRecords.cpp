/*
 * Writes the group records as one line of labelled fields, with times left as plain numbers.
 */
#include "MarketingSDK/Core/SocialGroup/SocialRecords.h"

#include <fmt/format.h>

namespace marketing {

std::string Group::ToString() const {
    return fmt::format("group_id: {}, owner: {}, status: {}, created_at: {}", group_id, owner, status, created_at);
}

std::string GroupUser::ToString() const {
    return fmt::format("user_id: {}, group_id: {}, role: {}, status: {}", user_id, group_id, role, status);
}

// Values match the placeholders by position, so a new field needs its label and argument in the
// same place. The text includes what the player wrote.
std::string GroupMessage::ToString() const {
    return fmt::format(
        "msg_id : {}, user_id : {}, group_id : {}, message : {}, message_type : {}, message_content : {}, "
        "created_at : {}, expired_at : {}",
        msg_id, user_id, group_id, message, message_type, message_content, created_at, expired_at);
}

}  // namespace marketing
