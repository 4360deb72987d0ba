#include <gmock/gmock.h>

#include <map>

#include "engine/core/Fields.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

struct Plain {
    float size = 0;
    std::vector<Vec3> points;

    static void Describe(Fields<Plain>& f) { f("size", &Plain::size)("points", &Plain::points); }
};

/// A tree with no Ref in it, though its children are of its own type.
struct Tree {
    std::vector<Tree> children;
    Color tint;

    static void Describe(Fields<Tree>& f) { f("children", &Tree::children)("tint", &Tree::tint); }
};

struct Chain {
    std::vector<Chain> next;
    Ref<Node> target;

    static void Describe(Fields<Chain>& f) { f("next", &Chain::next)("target", &Chain::target); }
};

struct Base {
    std::optional<Ref<Node>> anchor;

    static void Describe(Fields<Base>& f) { f("anchor", &Base::anchor); }
};

struct Derived : Base {
    float weight = 1;

    static void Describe(Fields<Derived>& f) {
        f.Base<Base>();
        f("weight", &Derived::weight);
    }
};

// Each of these two holds the other; only the first has a Ref of its own.
struct Back;
struct Front {
    std::vector<Back> backs;
    Ref<Node> target;

    static void Describe(Fields<Front>& f);
};
struct Back {
    std::vector<Front> fronts;

    static void Describe(Fields<Back>& f) { f("fronts", &Back::fronts); }
};
void Front::Describe(Fields<Front>& f) { f("backs", &Front::backs)("target", &Front::target); }

struct Case {
    const char* name;
    const Type& (*type)();
    bool holds;
};

TEST(TypeTest, KnowsWhichValuesCanHoldAReference) {
    const Case cases[] = {
        {"float", &TypeOf<float>, false},
        {"Vec3", &TypeOf<Vec3>, false},
        {"a plain record", &TypeOf<Plain>, false},
        {"a tree of itself", &TypeOf<Tree>, false},
        {"a map of strings", &TypeOf<std::map<std::string, std::string>>, false},
        {"a Ref", &TypeOf<Ref<Node>>, true},
        {"a list of Refs", &TypeOf<std::vector<Ref<Node>>>, true},
        {"a map to Refs", &TypeOf<std::map<std::string, Ref<Node>>>, true},
        {"a chain of itself", &TypeOf<Chain>, true},
        {"a record with one in its base", &TypeOf<Derived>, true},
        // Asked after the first, which it leads back to: the answer that the first was still being worked out on when
        // this one was reached must not stay.
        {"a record that holds one only through another", &TypeOf<Back>, true},
    };
    EXPECT_TRUE(TypeOf<Front>().HoldsReferences());
    for (const Case& each : cases) {
        EXPECT_EQ(each.type().HoldsReferences(), each.holds) << each.name;
        EXPECT_EQ(each.type().HoldsReferences(), each.holds) << each.name << ", asked again";
    }
}

TEST(TypeTest, VisitsTheReferencesOfNestedValuesAndNoneOfTheRest) {
    Chain chain;
    chain.next.resize(2);
    chain.next[1].next.resize(1);
    std::vector<const Handle*> seen;
    TypeOf<Chain>().ForEachReference(&chain, [&](const Type& type, Handle& handle) {
        EXPECT_EQ(type.kind, Type::Kind::Reference);
        seen.push_back(&handle);
    });
    // In the order described: a record's list before its own Ref.
    const std::vector<const Handle*> expected = {&chain.next[0].target.handle, &chain.next[1].next[0].target.handle,
                                                 &chain.next[1].target.handle, &chain.target.handle};
    EXPECT_EQ(seen, expected);

    Tree tree;
    tree.children.resize(3);
    TypeOf<Tree>().ForEachReference(&tree, [](const Type&, Handle&) { ADD_FAILURE() << "a tree has no Ref"; });
}

}  // namespace
}  // namespace engine
