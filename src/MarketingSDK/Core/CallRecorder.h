#pragma once

#include <fmt/format.h>

#include <deque>
#include <string>
#include <vector>

#include "MarketingSDK/Core/Analytics/Parameters.h"

namespace marketing {

/// The base of the local services, which deliver nothing: they note each call, and their owner raises their events.
class CallRecorder {
public:
    /// The latest calls, oldest first, as "Name(argument, argument)".
    std::deque<std::string> calls;

    std::vector<std::string> CallsStartingWith(std::string_view prefix) const;

protected:
    template <class... Args>
    void Record(std::string_view name, const Args&... args) {
        Append(name, {fmt::to_string(args)...});
    }

    /// "{name=value, name='text'}".
    static std::string Spell(const Parameters& parameters);

private:
    void Append(std::string_view name, const std::vector<std::string>& arguments);
};

}  // namespace marketing
