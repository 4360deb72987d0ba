#pragma once

#include <nlohmann/json.hpp>

#include "MarketingSDK/Core/SDKLog.h"

namespace marketing {

struct JsonSerializationOption {
    static constexpr const char* ContentType = "application/json";

    /// An error line and T's default when the text is not a T.
    template <class T>
    static T Deserialize(const std::string& text) {
        try {
            T value = nlohmann::json::parse(text).get<T>();
            SDKLog::Info("Success: " + text);
            return value;
        } catch (const nlohmann::json::exception& error) {
            SDKLog::Error("Could not parse response " + text + ". " + error.what());
            return T{};
        }
    }
};

}  // namespace marketing
