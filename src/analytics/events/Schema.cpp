/*
 * Backs the key rules that the JSON writer and reader share: text and address values are tested
 * here, and a value that fails ends in FailType, which throws. The direction is passed through
 * only to pick the verb of the message, as in "Cannot marshal type string".
 */
#include "analytics/events/Schema.h"

#include <arpa/inet.h>
#include <fmt/format.h>

namespace pulsegram {

const std::regex& Uuid4Pattern() {
    // Built on the first call and kept for the whole run, so a TextRule can hold a bare pointer to
    // it.
    static const std::regex pattern(
        "^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-4[0-9A-Fa-f]{3}-[89ABab][0-9A-Fa-f]{3}-[0-9A-Fa-f]{12}$", std::regex::optimize);
    return pattern;
}

const std::regex& UuidPattern() {
    static const std::regex pattern("^[0-9A-Fa-f]{8}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{4}-[0-9A-Fa-f]{12}$",
                                    std::regex::optimize);
    return pattern;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    // "é" is the bytes C3 A9 and counts 1; an emoji such as F0 9F 98 80 counts 2, both at F0.
    for (const unsigned char byte : text) {
        if ((byte & 0xC0) != 0x80) ++units;  // the first byte of a code point
        if (byte >= 0xF0) ++units;           // beyond the first plane: a surrogate pair
    }
    return units;
}

bool IsIpAddress(const std::string& text) {
    // Sixteen bytes hold the larger of the two forms, IPv6; the parsed address is discarded.
    unsigned char address[16];
    return inet_pton(AF_INET, text.c_str(), address) == 1 || inet_pton(AF_INET6, text.c_str(), address) == 1;
}

void FailType(Direction direction, std::string_view typeName) {
    throw FormatError(
        fmt::format("Cannot {} type {}", direction == Direction::Write ? "marshal" : "unmarshal", typeName));
}

void Check(const TextRule& rule, const std::string& value, Direction direction) {
    const std::size_t length = Utf16Length(value);
    // The search accepts a match anywhere in the text, so a pattern that must cover all of it
    // needs its own ^ and $.
    if (length < rule.min || length > rule.max || (rule.pattern && !std::regex_search(value, *rule.pattern))) {
        FailType(direction, "string");
    }
}

void Check(const IpRule&, const std::string& value, Direction direction) {
    if (!IsIpAddress(value)) FailType(direction, "ipv4 or ipv6");
}

// A plain cast would turn 0.1f into 0.10000000149011612; going through the shortest text "0.1"
// gives the double 0.1.
double WidenFloat(float value) { return std::stod(fmt::format("{}", value)); }

}  // namespace pulsegram
