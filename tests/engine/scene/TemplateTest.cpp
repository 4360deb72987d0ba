/*
 * Checks how JSON assets become templates and scenes: how references inside a tree follow it into
 * a copy, how an include is overridden, what a load error says and which nodes a scene load keeps.
 * The fixture defines "tpl/Base", a small tree whose Pointer components refer to nodes around
 * them, and tests copy it or build on it with further assets defined in code. The names given in
 * Pointer's Describe are the ones that the JSON uses and that the error messages repeat.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "engine/spline/Spline.h"
#include "support/TestApp.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

// JSON gives the enumerator's name, and the error for an unknown one lists the names in this
// order.
enum class Flavour { Plain, Salty, Sweet };

/// Holds references of several kinds, for copying.
class Pointer : public Component {
public:
    std::string label;
    int number = 0;
    Flavour flavour = Flavour::Plain;
    // Written in JSON as a path from the component's own node: "Inner" is a child, ".." the
    // parent, "." the node itself, "../Road" a sibling. A leading slash, as in "/Second", starts
    // at the top of the scene.
    Ref<Node> target;
    // JSON names a node here too, and loading fails unless that node has a Spline.
    Ref<Spline> path;
    std::vector<Ref<Node>> many;

    static void Describe(Fields<Pointer>& f) {
        // The error for an unknown field lists the fields in the order given here.
        f("label", &Pointer::label)("number", &Pointer::number)("flavour", &Pointer::flavour);
        f("target", &Pointer::target)("path", &Pointer::path)("many", &Pointer::many);
    }
};

class TemplateTest : public testing::Test {
protected:
    TemplateTest() {
        // The root refers down into the tree, and Inner refers up, to itself and sideways, so a
        // copy has to remap references in each direction.
        Assets().Define("tpl/Base", R"({"name": "Base", "components": {"Pointer": {"label": "base", "target": "Inner"}},
            "children": [{"name": "Inner", "components": {"Pointer": {"label": "inner", "target": "..",
                                                                    "many": [".", "../Road"]}}},
                         {"name": "Road", "components": {"Spline": {"points": [[0, 0, 0], [0, 0, 5]]}}}]})");
    }

    /// The message of the load error that loading the named template gives.
    static std::string ErrorOf(std::string_view name) {
        // Only a LoadError becomes text; an exception of another type leaves the function and
        // fails the test.
        try {
            Template::Named(name);
        } catch (const LoadError& error) {
            return error.what();
        }
        // Contains none of the expected parts, so a load that wrongly succeeds fails the check
        // with a readable message.
        return "no error";
    }

    test::TestApp app{[] { RegisterComponent<Pointer>("Pointer"); }};
};

TEST_F(TemplateTest, ACopysInnerReferencesPointIntoTheCopy) {
    const Template base = Template::Named("tpl/Base");
    Node& first = base.Instantiate();
    Node& second = base.Instantiate();
    for (Node* copy : {&first, &second}) {
        Node* inner = copy->Find("Inner");
        ASSERT_NE(inner, nullptr);
        // Both copies exist by now, so a reference left pointing into the template or into the
        // other copy would show.
        EXPECT_EQ(copy->Get<Pointer>()->target.Get(), inner);
        EXPECT_EQ(inner->Get<Pointer>()->target.Get(), copy);
        EXPECT_THAT(inner->Get<Pointer>()->many, testing::ElementsAre(Ref<Node>(inner), Ref<Node>(copy->Find("Road"))));
        EXPECT_TRUE(copy->IsActiveInHierarchy());
    }
    // Copying a live copy remaps again, and a reference to outside the copy is kept.
    Node& outside = Node::Create("Outside");
    // Set on the live copy, not in the JSON. This target lies inside the tree that is copied next,
    // while the node added to "many" lies outside it.
    first.Get<Pointer>()->path = *first.Find("Road")->Get<Spline>();
    first.Find("Inner")->Get<Pointer>()->many.push_back(outside);
    Node& third = first.Copy();
    EXPECT_EQ(third.Get<Pointer>()->path.Get(), third.Find("Road")->Get<Spline>());
    EXPECT_EQ(third.Find("Inner")->Get<Pointer>()->many.back().Get(), &outside);
    EXPECT_EQ(third.Get<Pointer>()->label, "base");
}

TEST_F(TemplateTest, AnIncludeTakesOverridesAndAdditions) {
    // Under "components", "Pointer" changes the included component and "Pointer#2" adds a second
    // one. Under "set", "Inner:Pointer.label" reads as node, component and field; without a node
    // the root is meant, and a node's path alone takes keys of the node itself, such as "tag".
    Assets().Define("tpl/Derived", R"({"include": "tpl/Base", "position": [1, 2, 3],
        "components": {"Pointer": {"number": 4}, "Pointer#2": {"label": "second", "flavour": "Sweet"}},
        "children": [{"name": "Extra"}],
        "set": {"Inner:Pointer.label": "changed", "Pointer.flavour": "Salty",
                "Road": {"tag": "Path", "active": false}}})");
    // Reads the template's own tree without making a copy. The root has to outlast the temporary
    // Template it is taken from.
    const Node& derived = Template::Named("tpl/Derived").Root();
    EXPECT_EQ(derived.name, "Base");
    EXPECT_EQ(derived.LocalPosition(), Vec3(1, 2, 3));
    const Pointer& own = *derived.Get<Pointer>();
    // The override merges field by field: the label stays from the base, the number comes from
    // "components" and the flavour from "set".
    EXPECT_EQ(own.label, "base");
    EXPECT_EQ(own.number, 4);
    EXPECT_EQ(own.flavour, Flavour::Salty);
    const auto pointers = derived.GetAllInChildren<Pointer>(Search::All);
    // The root's two components come first and then Inner's, so index 1 is the one added as
    // "Pointer#2".
    ASSERT_EQ(pointers.size(), 3);
    EXPECT_EQ(pointers[1]->label, "second");
    EXPECT_EQ(pointers[1]->flavour, Flavour::Sweet);
    EXPECT_EQ(derived.Find("Inner")->Get<Pointer>()->label, "changed");
    ASSERT_NE(derived.Find("Road"), nullptr);
    EXPECT_EQ(derived.Find("Road")->tag, "Path");
    EXPECT_FALSE(derived.Find("Road")->IsActive());
    ASSERT_NE(derived.Find("Extra"), nullptr);
    // The included template itself is untouched.
    EXPECT_EQ(Template::Named("tpl/Base").Root().Find("Inner")->Get<Pointer>()->label, "inner");
    EXPECT_TRUE(Template::Named("tpl/Base").Root().Find("Road")->IsActive());
}

TEST_F(TemplateTest, FaultsNameTheFileThePathAndWhatWasExpected) {
    struct Case {
        std::string json;
        // Parts that must each occur somewhere in the error message, in no set order.
        std::vector<std::string> said;
    };
    const std::vector<Case> cases{
        {R"({"include": "tpl/Self"})", {"tpl/Self.json", "expected an asset that does not include itself"}},
        {R"({"children": [{"include": "tpl/Ring"}]})",
         {"tpl/Ring", "children[0].include", "expected an asset that does not include itself"}},
        {R"({"components": {"Nonesuch": {}}})", {"components.Nonesuch", "expected a registered component class"}},
        {R"({"components": {"Pointer": {"lable": "x"}}})",
         {"components.Pointer.lable", "expected one of the fields label, number, flavour"}},
        {R"({"components": {"Pointer": {"flavour": "Sour"}}})",
         {"components.Pointer.flavour", "expected one of Plain, Salty, Sweet"}},
        {R"({"components": {"Pointer": {"number": 2.5}}})", {"components.Pointer.number", "expected a whole number"}},
        {R"({"components": {"Pointer": {"label": 7}}})", {"components.Pointer.label", "expected a string"}},
        {R"({"components": {"Pointer": {"target": "Nowhere"}}})",
         {"components.Pointer.target", "expected the path of a node"}},
        {R"({"children": [{"name": "Plain"}], "components": {"Pointer": {"path": "Plain"}}})",
         {"components.Pointer.path", "expected the path of a node with a"}},
        {R"({"include": "tpl/Missing"})", {"include", "expected the name of an asset that exists"}},
        {R"({"set": {"Nobody:Pointer.label": "x"}})", {"set", "expected a node at \"Nobody\""}},
        {R"({"set": {"Pointer.label": "x"}})", {"set", "expected a Pointer on"}},
        {R"({"colour": "red"})", {"colour", "expected one of the keys include"}},
    };
    // Each of the two leads to the other, so neither includes itself directly and the circle shows
    // only after following both. Case 1 enters it from an asset outside.
    Assets().Define("tpl/Ring", R"({"include": "tpl/RingBack"})");
    Assets().Define("tpl/RingBack", R"({"children": [{"include": "tpl/Ring"}]})");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Case 0 includes "tpl/Self" and so must be defined under that very name to be its own
        // include.
        const std::string name = i == 0 ? "tpl/Self" : fmt::format("tpl/Fault{}", i);
        Assets().Define(name, i == 1 ? R"({"include": "tpl/Ring"})" : cases[i].json);
        const std::string error = ErrorOf(name);
        for (const std::string& part : cases[i].said) EXPECT_THAT(error, HasSubstr(part)) << cases[i].json;
    }
    // The app goes on, and a good template still loads.
    app.Frames();
    EXPECT_NO_THROW(Template::Named("tpl/Base").Instantiate());
}

TEST_F(TemplateTest, AFileThatIsNotJsonNamesItselfAndWhere) {
    const test::TempDir folder;
    std::filesystem::create_directories(folder.Path() / "bad");
    std::ofstream(folder.Path() / "bad/Broken.json") << "{\"name\": \"x\",\n  ,}";
    // A parser that calls itself for each bracket could run out of stack at this depth, so the
    // load has to stop at a limit and report it.
    std::ofstream(folder.Path() / "bad/Deep.json") << std::string(100000, '[');
    // Asset names are relative to a root and leave out ".json", so "bad/Broken" is found below
    // this folder.
    Assets().roots.insert(Assets().roots.begin(), folder.Path());
    EXPECT_THAT(ErrorOf("bad/Broken"), AllOf(HasSubstr("bad/Broken.json: expected JSON"), HasSubstr("line 2")));
    EXPECT_THAT(ErrorOf("bad/Deep"), HasSubstr("bad/Deep.json: expected less deeply nested JSON"));
    EXPECT_THAT(ErrorOf("bad/Absent"), HasSubstr("expected the name of an asset that exists"));
}

TEST_F(TemplateTest, ABrokenSceneLeavesTheOldOneAsItWas) {
    Assets().Define("scenes/Good", R"({"children": [{"name": "Stayer"}]})");
    // The first child is good and the fault sits in the second, so a load that added nodes as it
    // read them would leave "A" in the scene.
    Assets().Define("scenes/Broken", R"({"children": [{"name": "A"}, {"components": {"Pointer": {"number": "x"}}}]})");
    // Scenes are loaded by their name below "scenes/".
    CurrentScene().Load("Good");
    EXPECT_THROW(CurrentScene().Load("Broken"), LoadError);
    EXPECT_NE(CurrentScene().Find("Stayer"), nullptr);
    EXPECT_EQ(CurrentScene().Find("A"), nullptr);
    EXPECT_EQ(CurrentScene().Name(), "Good");
    // The scene that was kept must still get through a frame.
    app.Frames();
}

TEST_F(TemplateTest, ASceneLoadKeepsOnlyTheNodesThatSurviveIt) {
    Assets().Define("scenes/One", R"({"children": [{"name": "First"}]})");
    Assets().Define("scenes/Two",
                    R"({"children": [{"name": "Second", "components": {"Pointer": {"target": "/Second"}}}]})");
    CurrentScene().Load("One");
    Node& kept = Node::Create("Kept");
    kept.KeepAcrossScenes();
    // Held as a Ref so that it can be tested after the node is gone; a plain pointer would dangle.
    const Ref<Node> first = CurrentScene().Find("First");
    CurrentScene().Load("Two");
    app.Frames();
    EXPECT_FALSE(first);
    // Compares addresses: the node itself came across, not a copy of it.
    EXPECT_EQ(CurrentScene().Find("Kept"), &kept);
    ASSERT_NE(CurrentScene().Find("Second"), nullptr);
    // The path "/Second" leads from the top of the new scene back to the node that holds the
    // component.
    EXPECT_EQ(CurrentScene().Find("Second")->Get<Pointer>()->target.Get(), CurrentScene().Find("Second"));
}

}  // namespace
}  // namespace engine
