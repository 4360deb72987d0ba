/*
 * Runs the recording toolkit in a test app and checks its components through their public state,
 * the scene and the error log. A test writes the settings asset, spawns the recording object, lets
 * frames pass and then looks up components with Find(). The settings and any replaced assets have
 * to be defined before the spawn, and frames have to run before the components are inspected.
 * Expected error counts are exact, so an extra log line in the toolkit can break a test whose
 * feature still works.
 */
#include <gmock/gmock.h>

#include "Fixture.h"
#include "engine/audio/Mixer.h"
#include "engine/camera/Camera.h"
#include "engine/render/ScreenEffects.h"
#include "engine/scene/Layers.h"
#include "engine/ui/Canvas.h"
#include "video_recording/AudioPlayerComponent.h"
#include "video_recording/EndCardComponent.h"
#include "video_recording/PointerVisualComponent.h"
#include "video_recording/PostProcessingComponent.h"
#include "video_recording/TagLineComponent.h"

namespace video_recording::test {
namespace {

using testing::HasSubstr;

// gtest builds a new fixture object for each test, so each one starts with its own app_.
class RecordingTest : public RecordingFixture {};

TEST_F(RecordingTest, ANewSettingsAssetRunsEveryComponentAndShowsNothing) {
    UseSettings("");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames(3);
    // The components exist even with their switches off; a switch decides what a component shows,
    // not whether it is created. Adding a component to the toolkit changes this count.
    EXPECT_EQ(recording.Components().size(), 6u);
    EXPECT_TRUE(recording.node().Children().empty());
    EXPECT_TRUE(app_.log.Errors().empty());
}

TEST_F(RecordingTest, ASettingsAssetThatDoesNotLoadLeavesTheToolkitInactive) {
    // A string where a switch belongs makes the whole asset fail to load, so no component is
    // created, not even those whose fields are missing here.
    engine::Assets().Define(CreativeVideoRecording::SettingsFileName, R"({"enableTagLine": "often"})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    EXPECT_TRUE(recording.Components().empty());
    EXPECT_EQ(CreativeVideoRecording::Instance(), nullptr);
    EXPECT_EQ(app_.log.Errors().size(), 2u);  // the load, and the missing settings
}

TEST_F(RecordingTest, ASecondRecordingObjectDestroysItself) {
    UseSettings(R"("enableTagLine": true,)");
    CreativeVideoRecording& first = SpawnRecording();
    // Both objects exist before the frames below run. The first one keeps the instance, and the
    // single tag line widget found at the end shows that the second built nothing lasting.
    SpawnRecording();
    app_.Frames();
    EXPECT_EQ(CreativeVideoRecording::Instance(), &first);
    EXPECT_EQ(engine::CurrentScene().FindAll<CreativeVideoRecording>().size(), 1u);
    EXPECT_EQ(app_.log.Count("existing creative video recording"), 1);
    EXPECT_EQ(engine::CurrentScene().FindAll<TagLineWidget>().size(), 1u);
}

TEST_F(RecordingTest, AfterASceneLoadThereIsOneRecordingObjectOneListenerAndTheEffectsAreOnTheNewCamera) {
    UseSettings(R"("enablePostProcessing": true, "enableVignette": true, "enableAudioPlayer": true,
        "audioPlayerMute3DGameAudio": true, "audioPlayerMusic": "Chase", "audioPlayerData": "0_0",)");
    // The scene carries its own recording object, so loading it again brings in a second one
    // beside the survivor of the first load.
    engine::Assets().Define("scenes/Shot", R"({"children": [
        {"name": "Camera", "components": {"Camera": {}, "AudioListener": {}}},
        {"name": "Recording", "components": {"CreativeVideoRecording": {}}}]})");
    engine::CurrentScene().Load("Shot");
    app_.Frames(2);
    CreativeVideoRecording* recording = CreativeVideoRecording::Instance();
    ASSERT_NE(recording, nullptr);
    auto* post = recording->Find<PostProcessingComponent>();
    const engine::ScreenEffects* firstEffects = post->Layer();
    ASSERT_NE(firstEffects, nullptr);

    engine::CurrentScene().Load("Shot");
    app_.Frames(2);
    // The same pointer as before the load: the old object lives on and the newly loaded one is
    // gone, which leaves a count of one.
    EXPECT_EQ(CreativeVideoRecording::Instance(), recording);
    EXPECT_EQ(engine::CurrentScene().FindAll<CreativeVideoRecording>().size(), 1u);
    const auto listeners = engine::CurrentScene().FindAll<engine::AudioListener>();
    ASSERT_EQ(listeners.size(), 1u);
    // The remaining listener is the toolkit's own, placed at kFarAway, and not the one that the
    // scene put on its camera.
    EXPECT_EQ(listeners[0]->node().name, "Audio Player");
    EXPECT_EQ(listeners[0]->node().Position(), AudioPlayerComponent::kFarAway);
    ASSERT_NE(post->Layer(), nullptr);
    // Compares node addresses, so effects left on the camera of the previous scene would fail
    // here.
    EXPECT_EQ(&post->Layer()->node(), &engine::Camera::Main()->node());
    ASSERT_EQ(post->Layer()->passes.size(), 1u);
    EXPECT_EQ(post->Layer()->passes[0].shader, "vignette");
    EXPECT_EQ(recording->Find<AudioPlayerComponent>()->Schedule().size(), 1u);  // parsed once, played once
    EXPECT_TRUE(app_.log.Errors().empty());
}

TEST_F(RecordingTest, WithoutMutingTheGamesListenerCarriesTheSources) {
    UseSettings(R"("enableAudioPlayer": true, "audioPlayerMusic": "Happy_2", "audioPlayerMusicPrewarm": 1.5,)");
    // Spawned before the recording so that a game listener is already there for the audio
    // component to use.
    engine::Node& camera = app_.Spawn(R"({"components": {"Camera": {}, "AudioListener": {}}})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    const auto* audio = recording.Find<AudioPlayerComponent>();
    EXPECT_EQ(&audio->Listener()->node(), &camera);
    ASSERT_NE(audio->MusicSource()->clip, nullptr);
    EXPECT_EQ(audio->MusicSource()->clip->name, "Happy_2");
    EXPECT_TRUE(audio->MusicSource()->IsPlaying());
    EXPECT_TRUE(audio->MusicSource()->loop);
}

TEST_F(RecordingTest, TheScheduleParsesItsEntriesAndNamesTheFaultyOnes) {
    // Three pointers to one clip are enough, since the parser's results are compared by time
    // alone. Valid clip indices are 0 to 2.
    const std::vector<std::shared_ptr<engine::AudioClip>> clips(3, std::make_shared<engine::AudioClip>());
    struct Case {
        std::string text;
        std::vector<float> times;
        int errors;
    };
    // An entry is a time, an underscore and a clip index, with bars between entries and blanks
    // allowed around the parts. A faulty entry costs one error and is skipped while the rest are
    // kept: in "2_3|2_-1|1_0" the indices 3 and -1 are out of range, which gives two errors and
    // leaves the time 1. An empty text is no error, but an empty entry between two bars is one.
    const Case cases[] = {
        {"", {}, 0},
        {"1.5_0|4_2", {1.5f, 4}, 0},
        {" 1.5 _ 0 |\t4_ 2 ", {1.5f, 4}, 0},
        {"1,5_0|2_1", {2}, 1},
        {"soon_0|2_1|3", {2}, 2},
        {"2_3|2_-1|1_0", {1}, 2},
        {"1_0||2_0", {1, 2}, 1},
    };
    for (const Case& c : cases) {
        // Clears the errors of the previous case, so that each count belongs to one text.
        app_.log.Clear();
        std::vector<float> times;
        for (const AudioData& data : ParseAudioSchedule(c.text, clips)) times.push_back(data.PlayTime);
        EXPECT_EQ(times, c.times) << c.text;
        EXPECT_EQ(app_.log.Errors().size(), static_cast<std::size_t>(c.errors)) << c.text;
    }
    // Index 7 is out of range for three clips, and the message has to quote the faulty entry so
    // that it can be found in a long schedule.
    ParseAudioSchedule("1_0|2_7", clips);
    EXPECT_THAT(app_.log.Errors().back(), HasSubstr("\"2_7\""));
}

TEST_F(RecordingTest, TwoEntriesAtTheStartPlayTheirClipTwiceInTheFirstFrame) {
    UseSettings(R"("enableAudioPlayer": true, "audioPlayerData": "0_0|0_0|1_1",)");
    std::vector<std::string> played;
    // Subscribed before the spawn, so that clips played in the very first frame are recorded too.
    engine::Audio().OnPlayed.Subscribe(&engine::Audio(),
                                       [&](const engine::AudioClip& clip) { played.push_back(clip.name); });
    SpawnRecording();
    app_.Frames();
    EXPECT_EQ(played.size(), 2u);
    // Passes the third entry, due at 1 second. Equal entries are not merged, so the total is three
    // and not two.
    app_.Advance(1.1f);
    EXPECT_EQ(played.size(), 3u);
}

TEST_F(RecordingTest, TheHandKeepsItsAspectAndPutsItsFingertipOnThePointer) {
    UseSettings(
        R"("enablePointerVisual": true, "pointerVisualSize": 256, "pointerVisualStyle": "HandRealisticWoman",)");
    // Defined before the spawn so that the hand has a known sprite size and pivot. The sprite is
    // 128 by 160, and the pivot of 0.4 and 0.9 marks the fingertip as a fraction of the rectangle.
    engine::Assets().Define("video_recording/Pointer", R"({"components": {"Canvas": {}, "PointerVisualController": {
        "handCartoonWhiteWidget": "Area/A", "handCartoonSkinWidget": "Area/B", "handRealisticWomanWidget": "Area/C"}},
      "children": [{"name": "Area", "components": {"UiRect": {"stretch": true}}, "children": [
        {"name": "A", "components": {"Image": {"sprite": {"size": [128, 160]}}, "PointerVisualWidget": {"pointerImage": "."}}},
        {"name": "B", "components": {"Image": {"sprite": {"size": [128, 160]}}, "PointerVisualWidget": {"pointerImage": "."}}},
        {"name": "C", "components": {"UiRect": {"pivot": [0.4, 0.9]}, "Image": {"sprite": {"size": [128, 160]}},
                                     "PointerVisualWidget": {"pointerImage": "."}}}]}]})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    const PointerVisualController* controller = recording.Find<PointerVisualComponent>()->Controller();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->ActiveWidget(), controller->handRealisticWomanWidget.Get());
    EXPECT_FALSE(controller->handCartoonWhiteWidget->node().IsActive());
    EXPECT_FALSE(controller->handCartoonSkinWidget->node().IsActive());
    engine::UiRect& rect = controller->ActiveWidget()->pointerImage->rect();
    // The size setting gives the height, and the width follows from the sprite's aspect: 256 * 128
    // / 160 = 204.8.
    EXPECT_NEAR(rect.size.x, 204.8f, 1e-3f);
    EXPECT_NEAR(rect.size.y, 256, 1e-3f);

    app_.MoveTo({100, 300});
    const engine::Rect shown = rect.ScreenRect();
    // The pivot point, not the corner, lands on the pointer: the left edge is near 100 - 204.8 *
    // 0.4 = 18.08 and the other near 300 - 256 * 0.9 = 69.6.
    EXPECT_NEAR(shown.x + shown.width * 0.4f, 100, 0.5f);
    EXPECT_NEAR(shown.y + shown.height * 0.9f, 300, 0.5f);
}

TEST_F(RecordingTest, AClickFollowingPointerStaysWhereTheLastPressWasAndShrinksWhileHeld) {
    UseSettings(R"("enablePointerVisual": true, "pointerVisualMode": "ClickPointerFollow",)");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    const PointerVisualWidget* hand = recording.Find<PointerVisualComponent>()->Controller()->ActiveWidget();
    engine::Node& image = hand->pointerImage->node();

    app_.Press({200, 400});
    // A copy of the position, so the checks below compare against the place of the first press
    // even after the image has moved.
    const engine::Vec3 pressedAt = image.Position();
    app_.MoveTo({300, 600});
    // Gives the shrink time to finish while the press is held; the same wait after the release
    // lets the hand grow back to full size.
    app_.Advance(0.2f);
    EXPECT_EQ(image.Position(), pressedAt);
    EXPECT_NEAR(image.LocalScale().x, PointerVisualWidget::ClickScaleAmount, 1e-4f);
    app_.Release();
    app_.Advance(0.2f);
    EXPECT_NEAR(image.LocalScale().x, 1, 1e-4f);
    app_.Press({50, 60});
    EXPECT_NE(image.Position(), pressedAt);
}

TEST_F(RecordingTest, TheEndCardPlaysAtItsTimeAndItsButtonPulsesAfterwards) {
    UseSettings(R"("enableEndCard": true, "endCardShowTime": 10, "endCardPlayButtonText": "GO!",)");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    auto* card = dynamic_cast<StandardEndCardWidget*>(recording.Find<EndCardComponent>()->Widget());
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->playNowButtonText->text, "GO!");
    EXPECT_EQ(card->backgroundImage->material->values.at("_Radius").x, 10);
    // The card is built at the start but kept invisible until its show time.
    EXPECT_EQ(card->node().Get<engine::CanvasGroup>()->alpha, 0);

    // The limit of 11 lies past the show time of 10; if the card has not started by then, the test
    // stops here.
    ASSERT_TRUE(app_.AdvanceUntil([&] { return card->IsPlaying; }, 11));
    EXPECT_GE(engine::Time().now, 10);
    EXPECT_LT(engine::Time().now, 10.05);
    EXPECT_EQ(card->node().Get<engine::CanvasGroup>()->alpha, 1);
    engine::Node& button = card->playNowButtonImage->node();
    // Read before time moves on, because the icon travels during the animation and ends 200 above
    // this height.
    const float iconY = card->gameIconImage->node().LocalPosition().y;
    // The button is still at rest after 1.45 seconds of play. The next step brings the total to 2
    // seconds, when the pulse has it above 1.05.
    app_.Advance(1.45f);
    EXPECT_NEAR(button.LocalScale().x, 1, 0.01f);
    app_.Advance(0.55f);
    EXPECT_GT(button.LocalScale().x, 1.05f);
    EXPECT_NEAR(card->gameIconImage->node().LocalPosition().y, iconY + 200, 0.01f);
    EXPECT_NEAR(card->gameIconImage->node().LocalScale().x, 1, 1e-4f);
}

TEST_F(RecordingTest, HidingTheGameUiLeavesTheRecordingsOwnCanvasesVisible) {
    // A show time of 0 lets the end card be visible within the two frames below.
    UseSettings(R"("hideGameUI": true, "enableTagLine": true, "enableEndCard": true, "endCardShowTime": 0,)");
    engine::Node& gameUi = app_.Spawn(R"({"components": {"Canvas": {}}})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames(2);
    EXPECT_EQ(gameUi.Get<engine::CanvasGroup>()->alpha, 0);
    EXPECT_EQ(engine::GroupState::Of(&recording.Find<TagLineComponent>()->Widget()->tagLineText->node()).alpha, 1);
    EXPECT_EQ(engine::GroupState::Of(&recording.Find<EndCardComponent>()->Widget()->node()).alpha, 1);
    engine::Node& later = app_.Spawn(R"({"components": {"Canvas": {}}})");
    app_.Frames();
    // Hiding is applied to the canvases present when the toolkit starts. One spawned later gets no
    // group and stays visible.
    EXPECT_EQ(later.Get<engine::CanvasGroup>(), nullptr);
}

TEST_F(RecordingTest, AFeatureWithoutItsAssetsStaysOffWithOneErrorAndTheOthersRun) {
    // Written without UseSettings(), which would add the shipped assets. Only the pointer has its
    // asset here, so the tag line and the music clip are missing.
    engine::Assets().Define(CreativeVideoRecording::SettingsFileName, R"({"enableTagLine": true,
        "enablePointerVisual": true, "enableAudioPlayer": true, "audioPlayerMusic": "Fight",
        "pointerVisualSettings": "video_recording/Toolkit#Pointer"})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    EXPECT_EQ(recording.Find<TagLineComponent>()->Widget(), nullptr);
    EXPECT_NE(recording.Find<PointerVisualComponent>()->Controller(), nullptr);
    EXPECT_EQ(recording.Find<AudioPlayerComponent>()->MusicSource()->clip, nullptr);
    // The order counts too: the tag line reports its error before the audio player does.
    ASSERT_EQ(app_.log.Errors().size(), 2u);
    EXPECT_THAT(app_.log.Errors()[0], HasSubstr("tagLineWidgetPrefab"));
    EXPECT_THAT(app_.log.Errors()[1], HasSubstr("Fight"));
}

TEST_F(RecordingTest, WithoutAFreeLayerPostProcessingStaysOffWithOneError) {
    // Names the layers from kFirstFreeLayer up to 31, so that the search for an unnamed one finds
    // nothing.
    for (int layer = PostProcessingComponent::kFirstFreeLayer; layer < 32; ++layer) {
        engine::Layers().names[static_cast<std::size_t>(layer)] = "Taken" + std::to_string(layer);
    }
    UseSettings(R"("enablePostProcessing": true, "enableVignette": true,)");
    app_.Spawn(R"({"components": {"Camera": {}}})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames(3);
    EXPECT_EQ(recording.Find<PostProcessingComponent>()->Layer(), nullptr);
    EXPECT_EQ(engine::Camera::Main()->node().Get<engine::ScreenEffects>(), nullptr);
    // Three frames have run, so a single error also shows that the failure is not reported again
    // each frame.
    ASSERT_EQ(app_.log.Errors().size(), 1u);
    EXPECT_THAT(app_.log.Errors()[0], HasSubstr("layer"));
}

TEST_F(RecordingTest, TheVolumeTakesTheFirstUnnamedLayer) {
    UseSettings(R"("enablePostProcessing": true,)");
    engine::Layers().names[8] = "Taken";
    app_.Spawn(R"({"components": {"Camera": {}}})");
    CreativeVideoRecording& recording = SpawnRecording();
    app_.Frames();
    const auto* post = recording.Find<PostProcessingComponent>();
    // Layer 8 has a name, so the search moves on to 9, and the volume's node is put on that same
    // layer.
    EXPECT_EQ(post->LayerIndex(), 9);
    EXPECT_EQ(post->Volume()->node().layer, 9);
    EXPECT_TRUE(post->Layer()->passes.empty());  // every effect is off
}

}  // namespace
}  // namespace video_recording::test
