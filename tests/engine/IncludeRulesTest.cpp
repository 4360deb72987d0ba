/*
 * Reads the sources under src line by line and collects the quoted includes that reach into a
 * folder their own folder may not use. The rules are a table from a folder to the path prefixes it
 * may include, and the violations are gathered first so that one failure shows them all.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>

#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;

/// What each folder of src/ may include besides itself; app may include anything.
const std::map<std::string, std::vector<std::string>> kAllowed{
    {"engine", {}},
    {"utility", {"engine/"}},
    {"widgets", {"engine/"}},
    {"MarketingSDK", {"engine/"}},
    {"video_recording", {"engine/"}},
    {"analytics", {"engine/", "MarketingSDK/"}},
    {"game", {"engine/", "utility/", "widgets/", "MarketingSDK/Core/"}},
};

TEST(IncludeRulesTest, IncludesPointOneWayOnly) {
    const fs::path src = test::ProjectDir() / "src";
    ASSERT_TRUE(fs::is_directory(src / "engine")) << src;
    std::set<std::string> folders;
    for (const auto& entry : fs::directory_iterator(src)) {
        if (entry.is_directory()) folders.insert(entry.path().filename().string());
    }

    // Splits the path at its first slash: "engine/core/Assets.h" gives engine and core/Assets.h.
    // Includes in angle brackets or without a folder do not match.
    const std::regex include(R"(^\s*#\s*include\s*"([^"/]+)/([^"]*)\")");
    std::vector<std::string> violations;
    int checked = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), src);
        const std::string from = relative.begin()->string();
        const auto rules = kAllowed.find(from);
        // Skips folders without an entry in kAllowed, app among them, and files directly in src,
        // whose first path part is their own name.
        if (rules == kAllowed.end()) continue;
        std::ifstream file(entry.path());
        std::string line;
        for (int number = 1; std::getline(file, line); ++number) {
            std::smatch match;
            if (!std::regex_search(line, match, include) || !folders.contains(match[1])) continue;
            ++checked;
            const std::string target = match[1].str() + "/" + match[2].str();
            // A prefix can be deeper than one folder: game may include MarketingSDK/Core/ but
            // nothing else of MarketingSDK.
            const bool allowed = match[1] == from || std::ranges::any_of(rules->second, [&](const std::string& prefix) {
                                     return target.starts_with(prefix);
                                 });
            if (!allowed) violations.push_back(fmt::format("{}:{} includes {}", relative.string(), number, target));
        }
    }
    // Without this the test would also pass if the pattern stopped matching and nothing was
    // checked.
    EXPECT_GT(checked, 100);
    EXPECT_THAT(violations, testing::IsEmpty());
}

}  // namespace
