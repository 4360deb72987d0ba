#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/animation/Pose.h"

namespace engine {

struct AnimatorGraph;
struct Clip;

/// Plays a graph on game time. Far from the camera it keeps time and raises its events, but moves no node.
class Animator : public Component {
public:
    std::shared_ptr<AnimatorGraph> graph;
    /// What it starts with, and goes back to at Rebind.
    std::string startTrigger;
    std::map<std::string, float> floats;
    Event<const std::string&> OnClipEvent;

    static void Describe(Fields<Animator>& f);

    /// Triggers are taken in order at the next animation step, and dropped when no transition wants them. One that
    /// leads to the present state restarts it, unless it loops. Names that the graph does not know are ignored.
    void Trigger(std::string_view name);
    void SetFloat(std::string_view name, float value);
    void SetBool(std::string_view name, bool value);
    float GetFloat(std::string_view name) const;
    void SetLayerWeight(int layer, float weight);
    float LayerWeight(int layer) const;
    /// Empty for a layer that the graph does not have.
    const std::string& State(int layer = 0) const;
    /// Back to the default states and parameters.
    void Rebind();

    void OnCreate() override;
    void OnAnimate() override;

private:
    struct Playhead {
        int state = 0;
        float progress = 0;  // plays of the clip
        float faded = 1;     // how much of the cross-fade has passed
        float weight = 1;
        std::vector<ChannelSample> shown, fadingOut;
    };

    /// The clip at or below a state's blend value, and the share of the one after it.
    struct BlendPoint {
        std::size_t clip = 0;
        float share = 0;
    };

    bool Prepare();
    bool HasLayer(int layer) const;
    float Parameter(int index) const;
    BlendPoint Blend(std::size_t layer) const;
    void Enter(std::size_t layer, int state);
    void TakeTransitions(std::size_t layer);
    void Advance(std::size_t layer, float seconds);
    void SampleLayer(std::size_t layer);
    void Pose();
    bool IsFarAway() const;

    std::vector<Playhead> playheads_;  // one for each layer; empty until first used
    std::vector<std::optional<float>> parameters_;
    std::vector<int> triggers_;
    PoseBinding binding_;
    bool boolsMayApply_ = false;
    bool posed_ = false;
};

/// Plays one clip, and puts its nodes back when it is disabled.
class ClipPlayer : public Component {
public:
    std::shared_ptr<Clip> clip;
    bool playOnEnable = false;

    static void Describe(Fields<ClipPlayer>& f);

    /// From the start.
    void Play();
    /// Leaves the nodes where they are.
    void Stop() { playing_ = false; }
    bool IsPlaying() const { return playing_; }

    void OnEnable() override;
    void OnAnimate() override;
    void OnDisable() override;

private:
    void Pose() const;

    PoseBinding binding_;
    std::shared_ptr<Clip> boundClip_;
    float progress_ = 0;
    bool playing_ = false;
};

}  // namespace engine
