/*
 * Provides what tests need to check the outer layout of a sent event: a function that lists the
 * keys of a JSON object, and the list those keys are expected to match. The list is not
 * alphabetical, so a comparison also checks the order of the keys, and a Json type that sorts its
 * keys could not pass it. Both are inline, so several test sources can include the header and
 * share one definition.
 */
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Source.h"

namespace test {

/// The keys of a JSON object, in their order.
inline std::vector<std::string> KeysOf(const engine::Json& object) {
    // A null value or an empty object gives an empty list. For an array, items() yields the
    // positions as text: "0", "1" and so on.
    std::vector<std::string> keys;
    // Takes the keys of the outermost level only; objects nested inside, such as event_data, are
    // not entered.
    for (const auto& [key, value] : object.items()) keys.push_back(key);
    return keys;
}

/// The outer keys of every event sent, in the order the stream expects them.
inline const std::vector<std::string> kEnvelopeKeys{"ab_test_obj",
                                                    "user_id",
                                                    "session_id",
                                                    "event_uuid",
                                                    "app_name",
                                                    "app_id",
                                                    "market_name",
                                                    "event_ts",
                                                    "global_schema_version",
                                                    "is_admin",
                                                    "os_name",
                                                    "device_language",
                                                    "idfa_gps_adid",
                                                    "idfv",
                                                    "app_version",
                                                    "game_type",
                                                    "server_region",
                                                    "session_time",
                                                    "user_data_app_name",
                                                    "user_data_version",
                                                    "event_name",
                                                    "event_schema_version",
                                                    "event_data"};

}  // namespace test
