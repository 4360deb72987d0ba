/*
 * Loads the people content through the registered app modules and checks that the members of the
 * character, friend, face effect and challenge enums have content to match. ExpectOwnLook
 * remembers the colours of each model it has checked. Every test gets a fresh fixture, so looks
 * are compared within one test and not between tests. TearDown then fails a test whose content
 * logged an error on the way, even if its own checks passed.
 */
#include <gtest/gtest.h>

#include <set>

#include "app/Modules.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprite.h"
#include "game/common/CharacterType.h"
#include "game/doors/ChallengeDoor.h"
#include "game/player/Follower.h"
#include "game/presentation/EffectItemBase.h"
#include "support/TestApp.h"

namespace game {
namespace {

class PeopleContentTest : public testing::Test {
protected:
    test::TestApp app{app::RegisterModules};

    void TearDown() override { EXPECT_EQ(app.log.Errors(), std::vector<std::string>()); }

    /// Fails for a model that has the colours of one seen before, or that would not fit into a frame's budget.
    void ExpectOwnLook(const engine::Model& model, std::size_t mostTriangles) {
        const engine::Mesh& mesh = *model.GetMesh();
        std::set<std::uint32_t> colors;
        for (const auto& vertex : mesh.vertices) colors.insert(vertex.color);
        // insert reports false when an equal set is already held, so two models clash if they use
        // the same colours, whatever their shapes or vertex counts.
        EXPECT_TRUE(_seen.insert(colors).second);
        // Three indices make a triangle, so 4500 indices just meet a limit of 1500.
        EXPECT_LE(mesh.indices.size() / 3, mostTriangles);
    }

private:
    std::set<std::set<std::uint32_t>> _seen;
};

TEST_F(PeopleContentTest, EveryCharacterHasFiveLooksOfItsOwn) {
    for (const auto& [name, value] : engine::EnumMembers<CharacterType>()) {
        SCOPED_TRACE(name);
        const engine::Node& set = engine::Template::Named("people/sets/" + std::string(name)).Root();
        EXPECT_EQ(set.Children().size(), 5u);
        // The colours gather over the whole outer loop, so a level must differ from those of the
        // other characters too.
        for (const engine::Node* level : set.Children())
            ExpectOwnLook(*level->Get<engine::MeshRenderer>()->model, 1500);
    }
}

TEST_F(PeopleContentTest, EveryFriendHasALookAndAName) {
    const Follower& follower = *app.Spawn(R"({ "include": "people/Follower" })").Get<Follower>();
    for (const auto& [name, value] : engine::EnumMembers<Follower::FollowerType>()) {
        SCOPED_TRACE(name);
        ExpectOwnLook(*engine::Assets().Load<engine::Model>("people/friends#" + std::string(name)), 1350);
        const std::string* caption = follower.followerInfos.TryGetValue(static_cast<Follower::FollowerType>(value));
        // A missing key gives a null pointer, so this stops the test before the caption is read.
        ASSERT_TRUE(caption);
        EXPECT_FALSE(caption->empty());
    }
}

TEST_F(PeopleContentTest, EveryFaceEffectHasALookAndAnIcon) {
    std::vector<EffectItemBase::EffectType> types;
    for (const auto& effect :
         app.Spawn(R"({ "include": "people/FaceEffects" })").GetAllInChildren<EffectItemBase>(engine::Search::All)) {
        const std::string name(engine::EnumName(effect->effectType));
        SCOPED_TRACE(name);
        types.push_back(effect->effectType);
        effect->EffectEnable();
        app.Frames();
        ExpectOwnLook(*effect->node().Get<engine::MeshRenderer>()->model, 1200);
        EXPECT_TRUE(engine::Assets().Load<engine::Sprite>("people/effectIcons#" + name));
    }
    // Vectors compare in order, so a missing, doubled or misplaced effect fails here.
    EXPECT_EQ(types, engine::EnumValues<EffectItemBase::EffectType>());
}

TEST_F(PeopleContentTest, EveryChallengeHasADance) {
    auto& animator = *app.Spawn(R"({ "include": "people/Rig" })").Get<engine::Animator>();
    for (const auto& [name, value] : engine::EnumMembers<ChallengeDoor::ChallengeType>()) {
        // One animator plays all the dances, so each trigger has to work from the state that the
        // one before left.
        animator.Trigger(name);
        app.Frames();
        EXPECT_EQ(animator.State(), name);
    }
}

}  // namespace
}  // namespace game
