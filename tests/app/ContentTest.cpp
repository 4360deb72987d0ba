#include <gmock/gmock.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "support/TestApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

json ReadJson(const fs::path& path) {
    std::ifstream file(path);
    return json::parse(file, nullptr, true, true);
}

void CollectStrings(const json& value, std::set<std::string>& strings) {
    if (value.is_string()) strings.insert(value.get<std::string>());
    if (!value.is_structured()) return;
    for (const auto& [key, item] : value.items()) {
        if (value.is_object()) strings.insert(key);
        CollectStrings(item, strings);
    }
}

/// The contents of the string literals on one line of C++, escapes left as they are.
void CollectLiterals(std::string_view line, std::set<std::string>& strings) {
    for (std::size_t start = line.find('"'); start != line.npos; start = line.find('"', start)) {
        std::size_t end = start + 1;
        while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
        if (end >= line.size()) return;
        strings.emplace(line.substr(start + 1, end - start - 1));
        start = end + 1;
    }
}

/// Every name that the shipped code or content could look an asset up by: the strings of the JSON files and the
/// string literals of the sources, each also without its "#member".
std::set<std::string> NamesInUse() {
    std::set<std::string> strings;
    for (const char* folder : {"assets", "tests/fixtures"}) {
        for (const auto& entry : fs::recursive_directory_iterator(test::ProjectDir() / folder)) {
            if (entry.path().extension() == ".json") CollectStrings(ReadJson(entry.path()), strings);
        }
    }
    for (const auto& entry : fs::recursive_directory_iterator(test::ProjectDir() / "src")) {
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) CollectLiterals(line, strings);
    }
    std::set<std::string> names = strings;
    for (const std::string& name : strings) names.insert(name.substr(0, name.find('#')));
    return names;
}

/// The names of a lookup table such as StagesInfo, without their "#member".
std::map<std::string, std::string> TableNames(const char* table) {
    std::map<std::string, std::string> byId;
    const json document = ReadJson(test::ProjectDir() / "assets" / table);
    for (const json& entry : document["stageInfos"]) {
        const std::string name = entry["name"].get<std::string>();
        byId[entry["id"].get<std::string>()] = name.substr(0, name.find('#'));
    }
    return byId;
}

TEST(ContentTest, EveryAssetIsUsed) {
    const std::set<std::string> names = NamesInUse();
    std::set<std::string> tabled;
    for (const char* table : {"StagesInfo.json", "CollectsInfo.json"}) {
        for (const auto& [id, name] : TableNames(table)) tabled.insert(name);
    }
    const fs::path assets = test::ProjectDir() / "assets";
    for (const auto& entry : fs::recursive_directory_iterator(assets)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), assets);
        const std::string stem = (relative.parent_path() / relative.stem()).generic_string();
        const std::string folder = relative.parent_path().generic_string();
        const std::string base = relative.stem().string();
        const bool named = names.contains(stem) || names.contains(relative.filename().string());
        const bool inTable = (folder == "LevelStages" || folder == "CollectTypes") && tabled.contains(base);
        const bool inNamedFolder = names.contains(folder + "/") && names.contains(base);
        const bool isScene = folder == "scenes";  // started by name from the command line
        const bool isTopLevel = folder.empty();   // settings and tables, read by their file names
        EXPECT_TRUE(named || inTable || inNamedFolder || isScene || isTopLevel) << relative << " is used by nothing";
    }
}

}  // namespace
