/*
 * Checks how remote config fields turn text into typed values and back, and which default wins
 * when two classes use one name. A small class of keys is registered beside the SDK's own, its
 * fields are looked up by name, and text is parsed into them and read back. Parsed values stay in
 * the registered fields from one step to the next.
 */
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigDefinition.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteConfigPlatformBase.h"
#include "MarketingSDK/Core/RemoteConfig/RemoteField.h"
#include "SdkTest.h"

namespace test {
namespace {

struct Keys {
    std::vector<bool> flags;
    std::vector<int> counts{1, 2};
    std::vector<float> shares;
    std::vector<std::string> words;
    float half = 0.5f;
    bool on = true;
    int InterstitialCooldown = 7;  // also a key of the SDK's own

    static void Describe(engine::Fields<Keys>& f) {
        f("flags", &Keys::flags)("counts", &Keys::counts)("shares", &Keys::shares)("words", &Keys::words);
        f("half", &Keys::half)("on", &Keys::on)("InterstitialCooldown", &Keys::InterstitialCooldown);
    }
};

class Defaults : public marketing::RemoteConfigPlatformBase {
public:
    using RemoteConfigPlatformBase::GetDefaultValuesDictionary;
    using RemoteConfigPlatformBase::RemoteConfigPlatformBase;
};

class RemoteFieldTest : public SdkTest {
protected:
    RemoteFieldTest() { marketing::RegisterRemoteConfig<Keys>(); }

    /// The last field of that name: ours, since the SDK's classes come first.
    static marketing::RemoteField Field(std::string_view name) {
        // Overwritten at each match, so the last one remains. An unknown name leaves it empty, and
        // value() then throws.
        std::optional<marketing::RemoteField> found;
        for (const marketing::RemoteField& field : marketing::RemoteField::All()) {
            if (field.name == name) found = field;
        }
        return found.value();
    }
};

TEST_F(RemoteFieldTest, ListsAreSplitAtUnderscores) {
    const struct {
        const char *field, *remote, *read;
    } cases[] = {
        {"flags", "1_0_1", "1_0_1"}, {"flags", "1_2", "1_0"},        {"counts", " 4 _5", "4_5"},
        {"shares", "", ""},          {"shares", "0.25_2", "0.25_2"}, {"words", " a _b", "a_b"},
    };
    // In a list of flags "1_2" reads back as "1_0", as 2 does not count as true. Spaces around an
    // item are dropped: " 4 _5" becomes "4_5".
    for (const auto& c : cases) {
        const marketing::RemoteField field = Field(c.field);
        field.Parse(c.remote);
        EXPECT_EQ(field.ToText(), c.read) << c.field << " '" << c.remote << "'";
    }
    EXPECT_THROW(Field("counts").Parse("4_x"), std::invalid_argument);
    // The failed parse changes nothing: 4_5 is still there from the third case above, without even
    // the valid 4 of "4_x" taken over.
    EXPECT_EQ(Field("counts").ToText(), "4_5");
}

TEST_F(RemoteFieldTest, DefaultsAreTextAndTheFirstOfTwoNamesWins) {
    engine::Object root;
    const auto defaults = Defaults(root, *marketing::MarketingSDK::Settings()).GetDefaultValuesDictionary();
    EXPECT_EQ(defaults.at("half"), "0.5");
    EXPECT_EQ(defaults.at("on"), "1");
    EXPECT_EQ(defaults.at("counts"), "1_2");
    // The SDK's own 30 is kept and the 7 from Keys is dropped with a log message.
    EXPECT_EQ(defaults.at("InterstitialCooldown"), "30");
    EXPECT_EQ(app.log.Count("Remote config has duplicate field named -> InterstitialCooldown"), 1);
    app.log.Clear();
}

}  // namespace
}  // namespace test
