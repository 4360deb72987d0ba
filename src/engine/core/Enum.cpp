/*
 * Recovers enumeration members from the compiler's spelling of the candidate values, and looks
 * them up by value or name with a linear search.
 */
#include "engine/core/Enum.h"

#include <algorithm>

namespace engine::detail {

// The compiler spells the candidates as "{(Hue)-1, Hue::Red, Hue::Green, (Hue)2, ...}": a cast where there is no
// member.
std::vector<EnumMember> ParseEnumMembers(std::string_view spelling) {
    std::vector<EnumMember> members;
    spelling = spelling.substr(0, spelling.rfind('}'));
    // Reads from the end, cutting one candidate per turn so that i stays in step with the text.
    // "Hue::Green" leaves "Green", which is kept; "(Hue)-1" leaves "-1", whose first character
    // shows that no member has that value.
    for (int i = kEnumCandidates - 1; i >= 0; --i) {
        const std::string_view word = spelling.substr(spelling.find_last_of(":) {") + 1);
        if (word[0] != '-' && (word[0] < '0' || word[0] > '9')) members.push_back({word, EnumCandidate(i)});
        spelling = spelling.substr(0, spelling.rfind(", "));
    }
    std::ranges::reverse(members);
    return members;
}

std::string_view FindEnumName(std::span<const EnumMember> members, int value) {
    const auto found = std::ranges::find(members, value, &EnumMember::value);
    return found == members.end() ? std::string_view() : found->name;
}

std::optional<int> FindEnumValue(std::span<const EnumMember> members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &EnumMember::name);
    return found == members.end() ? std::nullopt : std::optional(found->value);
}

}  // namespace engine::detail
