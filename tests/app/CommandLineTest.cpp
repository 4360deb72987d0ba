/*
 * Checks that program arguments become either a Launch or an exit code. Parse puts the program
 * name and the fixture's own data folder in front of the arguments under test, and the tests then
 * read the result along with the text left in out_ and errors_. Taking the result with std::get is
 * itself a check, since it throws when the variant holds the other kind.
 */
#include "app/CommandLine.h"

#include <gmock/gmock.h>

#include <sstream>

#include "support/TestApp.h"

namespace app {
namespace {

class CommandLineTest : public testing::Test {
protected:
    std::variant<Launch, int> Parse(std::vector<const char*> arguments) {
        // Emptied on each call, so a test that parses in a loop sees only the text of the latest
        // one.
        out_.str("");
        errors_.str("");
        arguments.insert(arguments.begin(), {"limelight", "--data-dir", data_.Path().c_str()});
        return ParseCommandLine(arguments, out_, errors_);
    }

    test::TempDir data_;
    std::ostringstream out_, errors_;
};

TEST_F(CommandLineTest, OptionsReachTheLaunchAndTheAssetsAreFoundFromTheProgram) {
    const Launch launch = std::get<Launch>(Parse({"--size", "600x800", "--scene", "Other", "--debug"}));
    EXPECT_EQ(launch.options.screenSize, engine::Vec2(600, 800));
    EXPECT_EQ(launch.scene, "Other");
    EXPECT_TRUE(launch.options.debug);
    EXPECT_EQ(launch.options.dataDir, data_.Path());
    EXPECT_TRUE(std::filesystem::equivalent(launch.options.assets, test::ProjectDir() / "assets"));
}

TEST_F(CommandLineTest, HelpAndVersionAnswerAndSucceed) {
    for (const auto& [option, answer] : {std::pair("--help", "--data-dir"), std::pair("--version", "Limelight 1.")}) {
        EXPECT_EQ(std::get<int>(Parse({option})), 0);
        EXPECT_THAT(out_.str(), testing::HasSubstr(answer));
    }
}

TEST_F(CommandLineTest, AFaultGivesOneLineThatSaysWhatWasExpected) {
    // The first word of a case is the option that the error line must name.
    const std::vector<const char*> cases[] = {
        {"--fast"},          {"--size"},           {"--size", "big"},           {"--size", "0x960"},
        {"--size", "5x5x5"}, {"--size", "540x-1"}, {"--size", "540x999999999"}, {"--assets", "no/such/folder"}};
    for (const auto& arguments : cases) {
        EXPECT_NE(std::get<int>(Parse(arguments)), 0);
        EXPECT_THAT(errors_.str(), testing::MatchesRegex("[^\n]*expected[^\n]*\n"));
        EXPECT_THAT(errors_.str(), testing::HasSubstr(arguments[0]));
    }
}

}  // namespace
}  // namespace app
