/*
 * Holds the cache directories and preference keys that the analytics code shares; after a value
 * changes, whatever was saved under the old one is no longer found.
 */
#pragma once

namespace pulsegram::Constants {

inline constexpr const char* CACHE_DIR = "PulsegramCache";
inline constexpr const char* EVENT_CACHE_DIR = "PulsegramCache/Events";
inline constexpr const char* STORE_NAME_CACHE_KEY = "PULSEGRAM_STORENAME";
inline constexpr const char* SESSION_COUNT_CACHE_KEY = "PULSEGRAM_SESSIONCOUNT";
inline constexpr const char* LAUNCH_COUNT_CACHE_KEY = "PULSEGRAM_LAUNCHCOUNT";
inline constexpr const char* USERNAME_CACHE_KEY = "PULSEGRAM_USERNAME";

}  // namespace pulsegram::Constants
