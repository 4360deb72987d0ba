/*
 * Turns calls into text and keeps them in a bounded list that can be searched by prefix.
 */
#include "MarketingSDK/Core/CallRecorder.h"

namespace marketing {

std::vector<std::string> CallRecorder::CallsStartingWith(std::string_view prefix) const {
    std::vector<std::string> found;
    for (const std::string& call : calls) {
        if (call.starts_with(prefix)) found.push_back(call);
    }
    return found;
}

// Quotes go round text alone, so the number 5 gives {level=5} and the text 5 gives {level='5'}.
std::string CallRecorder::Spell(const Parameters& parameters) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : parameters) {
        const char* quote = std::holds_alternative<std::string>(value) ? "'" : "";
        pairs.push_back(name + "=" + quote + ToText(value) + quote);
    }
    return fmt::format("{{{}}}", fmt::join(pairs, ", "));
}

void CallRecorder::Append(std::string_view name, const std::vector<std::string>& arguments) {
    constexpr std::size_t kMostCalls = 10'000;
    // At 10,000 entries the oldest is dropped before the new one is added, which bounds memory.
    if (calls.size() == kMostCalls) calls.pop_front();
    calls.push_back(fmt::format("{}({})", name, fmt::join(arguments, ", ")));
}

}  // namespace marketing
