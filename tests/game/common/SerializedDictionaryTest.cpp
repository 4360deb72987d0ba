/*
 * Checks how a dictionary with CharacterType keys is loaded from two parallel lists, written back
 * to them and filled from them again, and how Includes reads a combination of characters.
 * LoadLists wraps two JSON arrays in a document and loads it over a dictionary that already holds
 * an entry. The filter test needs no app and stands outside the fixture.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "app/Modules.h"
#include "engine/core/Document.h"
#include "game/common/CharacterType.h"
#include "game/common/SerializedDictionary.h"
#include "support/TestApp.h"

namespace game {
namespace {

using Dictionary = SerializedDictionary<CharacterType, int>;

class SerializedDictionaryTest : public testing::Test {
protected:
    test::TestApp app{app::RegisterModules};

    static Dictionary LoadLists(const std::string& keys, const std::string& values) {
        const auto document =
            engine::Document::Parse("dictionary", R"({ "keyData": )" + keys + R"(, "valueData": )" + values + "}");
        // Sporty is in none of the key lists below, so if it survived it would show up as an extra
        // entry.
        Dictionary dictionary{{CharacterType::Sporty, 99}};  // loading replaces what was there
        engine::Load(dictionary, engine::Source(*document, document->root));
        return dictionary;
    }
};

TEST_F(SerializedDictionaryTest, LoadsTheParallelListsAsAMap) {
    using enum CharacterType;
    const struct {
        const char* keys;
        const char* values;
        std::map<CharacterType, int> loaded;
    } cases[] = {
        {R"(["Influencer", "Basic", "Influencer"])", "[1, 2, 3]", {{Influencer, 3}, {Basic, 2}}},  // the later key wins
        {R"(["Influencer", "Basic", "Gamer"])", "[1, 2]", {{Influencer, 1}, {Basic, 2}}},  // a key without value
        {R"(["Influencer"])", "[1, 2]", {{Influencer, 1}}},                                // a value without key
        {"[]", "[]", {}},
    };
    for (const auto& [keys, values, loaded] : cases) {
        SCOPED_TRACE(std::string(keys) + " " + values);
        const Dictionary dictionary = LoadLists(keys, values);
        // The outer parentheses keep the comma between the template arguments from splitting the
        // macro's arguments.
        EXPECT_EQ((static_cast<const std::map<CharacterType, int>&>(dictionary)), loaded);
    }
}

TEST_F(SerializedDictionaryTest, StoresOneEntryForEachKeyAfterLoading) {
    using enum CharacterType;
    // Gamer takes 1 and then 3, Basic takes 2, and Dancer finds no value and is dropped. The lists
    // come back in key order, Basic before Gamer, and not in the order they were loaded.
    const Dictionary::Lists lists = LoadLists(R"(["Gamer", "Basic", "Gamer", "Dancer"])", "[1, 2, 3]").ToLists();
    EXPECT_EQ(lists.keyData, (std::vector{Basic, Gamer}));
    EXPECT_EQ(lists.valueData, (std::vector{2, 3}));

    Dictionary again;
    again.FromLists(lists);
    EXPECT_EQ(again.ToLists().keyData, lists.keyData);
    EXPECT_EQ(*again.TryGetValue(Gamer), 3);
    EXPECT_EQ(again.TryGetValue(Dancer), nullptr);
}

TEST(CharacterFilterTest, ShowsForEveryCharacterWhoseBitItHolds) {
    using enum CharacterType;
    EXPECT_TRUE(Includes(Influencer | Dancer, Influencer));
    EXPECT_TRUE(Includes(Influencer | Dancer, Dancer));
    EXPECT_FALSE(Includes(Influencer | Dancer, Gamer));
    for (const CharacterType character : {Influencer, Basic, Sporty}) {
        // A filter without bits includes no character, rather than standing for all of them.
        EXPECT_FALSE(Includes(CharacterType{}, character));
    }
}

}  // namespace
}  // namespace game
