/*
 * Plays layered state graphs, or single clips, on the node that carries the component. Each
 * animation step of an Animator takes the waiting transitions, moves every layer's playhead on and
 * raises clip events. Then, unless the camera is far off, it samples the layers and writes their
 * mix through the binding. The layers share parameters and triggers, while each playhead keeps its
 * own state, progress and fade. ClipPlayer needs none of this: it binds one clip at Play, samples
 * it at each step and restores the nodes on disable.
 */
#include "engine/animation/Animator.h"

#include <algorithm>

#include "engine/animation/AnimatorGraph.h"
#include "engine/camera/Camera.h"

namespace engine {
namespace {

constexpr float kPosingDistance = 60;  // beyond it a person is a few pixels in the haze

int IndexOfName(const std::vector<std::string>& names, std::string_view name) {
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? AnimatorGraph::kNone : static_cast<int>(found - names.begin());
}

}  // namespace

void Animator::Describe(Fields<Animator>& f) {
    f("graph", &Animator::graph)("startTrigger", &Animator::startTrigger)("floats", &Animator::floats);
}

void Animator::Trigger(std::string_view name) {
    if (!Prepare()) return;
    const int trigger = IndexOfName(graph->triggers, name);
    if (trigger == AnimatorGraph::kNone) return;
    // Firing a waiting trigger again moves it to the end of the queue, so each one waits at most
    // once.
    std::erase(triggers_, trigger);
    triggers_.push_back(trigger);
}

void Animator::SetFloat(std::string_view name, float value) {
    // An infinite or NaN value is dropped, and the earlier value stays.
    if (!Prepare() || !std::isfinite(value)) return;
    const int index = IndexOfName(graph->parameters, name);
    if (index != AnimatorGraph::kNone) parameters_[index] = value;
}

void Animator::SetBool(std::string_view name, bool value) {
    SetFloat(name, value ? 1 : 0);
    // Makes the next OnAnimate test the transitions that depend on a parameter, even if no trigger
    // waits.
    boolsMayApply_ = true;
}

float Animator::GetFloat(std::string_view name) const {
    // Being const, this cannot prepare the animator, so until something else does it gives 0, even
    // for a name in floats.
    return playheads_.empty() ? 0 : Parameter(IndexOfName(graph->parameters, name));
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (Prepare() && HasLayer(layer)) playheads_[layer].weight = Clamp01(weight);
}

float Animator::LayerWeight(int layer) const {
    if (!HasLayer(layer)) return 0;
    return playheads_.empty() ? graph->layers[layer].weight : playheads_[layer].weight;
}

const std::string& Animator::State(int layer) const {
    static const std::string none;
    return HasLayer(layer) ? graph->layers[layer].states[playheads_.empty() ? 0 : playheads_[layer].state].name : none;
}

void Animator::Rebind() {
    if (!graph) return;
    const std::vector<ChannelSample> blank(graph->channels.size());
    playheads_.clear();
    for (const auto& layer : graph->layers) {
        playheads_.push_back({.weight = layer.weight, .shown = blank, .fadingOut = blank});
    }
    parameters_.assign(graph->parameters.size(), std::nullopt);
    triggers_.clear();
    triggers_.reserve(graph->triggers.size());
    // Makes the next step pose even far from the camera, and lets Enter skip the fade, as the
    // blank samples are nothing to fade from.
    posed_ = false;
    // A graph without layers has to stop here: Trigger calls Prepare, which would find playheads_
    // still empty and call Rebind again without end.
    if (playheads_.empty()) return;
    for (const auto& [name, value] : floats) SetFloat(name, value);
    Trigger(startTrigger);
}

void Animator::OnCreate() { Prepare(); }

void Animator::OnAnimate() {
    if (!Prepare()) return;
    const bool anyTransition = boolsMayApply_ || !triggers_.empty();
    // Cleared before the transitions run, because Enter sets it again to have the new state's
    // transitions tested at the next step.
    boolsMayApply_ = false;
    for (std::size_t layer = 0; anyTransition && layer < playheads_.size(); ++layer) TakeTransitions(layer);
    // Emptied before Advance, whose listeners may fire triggers of their own; those have to last
    // until the next step.
    triggers_.clear();
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) Advance(layer, Time().delta);
    if (!posed_ || !IsFarAway()) Pose();
}

/// Parameters may be set before the node first becomes active, so any call can be the first.
bool Animator::Prepare() {
    if (playheads_.empty()) Rebind();
    return !playheads_.empty();
}

bool Animator::HasLayer(int layer) const { return graph && layer >= 0 && layer < std::ssize(graph->layers); }

float Animator::Parameter(int index) const {
    return index == AnimatorGraph::kNone ? 0 : parameters_[index].value_or(0);
}

Animator::BlendPoint Animator::Blend(std::size_t layer) const {
    const auto& state = graph->layers[layer].states[playheads_[layer].state];
    // The state must have clips, or size() - 1 would wrap round; both callers check this first.
    // With three clips and blendFrom 1, a parameter of 2.25 gives place 1.25: clip 1, with a share
    // of 0.25 for clip 2. On the last clip the share is 0, so nobody reads past the end.
    const auto last = static_cast<float>(state.clips.size() - 1);
    const float place = std::clamp(Parameter(state.blendIndex) - state.blendFrom, 0.f, last);
    return {static_cast<std::size_t>(place), glm::fract(place)};
}

void Animator::Enter(std::size_t layer, int state) {
    if (state == AnimatorGraph::kNone) return;
    Playhead& playhead = playheads_[layer];
    const auto& clips = graph->layers[layer].states[state].clips;
    // Entering the present state again does nothing if it loops or has no clip; a clip that plays
    // once starts over.
    if (state == playhead.state && (clips.empty() || clips[0]->loop)) return;
    playhead.state = state;
    playhead.progress = 0;
    playhead.faded = posed_ ? 0 : 1;
    // The fade starts from the last sampled mix, not from the old state's clip, so a fade that is
    // interrupted goes on from where it was without a jump.
    playhead.fadingOut = playhead.shown;
    boolsMayApply_ = true;
}

void Animator::TakeTransitions(std::size_t layer) {
    const AnimatorGraph::Layer& rules = graph->layers[layer];
    const Playhead& playhead = playheads_[layer];
    // playhead is a reference, so each trigger is followed from the state that the one before it
    // led to.
    for (int trigger : triggers_) Enter(layer, rules.Follow(playhead.state, graph->triggers[trigger]));
    for (const auto& transition : rules.transitions) {
        // Skipping the present state keeps a bool that stays set from entering its state again and
        // again.
        if (transition.whenIndex == AnimatorGraph::kNone || transition.toIndex == playhead.state) continue;
        const std::optional<float> value = parameters_[transition.whenIndex];
        if (value && (*value != 0) == transition.is && transition.Leaves(rules.states[playhead.state])) {
            // At most one such transition is taken per step, the first that fits in written order.
            return Enter(layer, transition.toIndex);
        }
    }
}

void Animator::Advance(std::size_t layer, float seconds) {
    Playhead& playhead = playheads_[layer];
    const auto& state = graph->layers[layer].states[playhead.state];
    // With a fade of 0.15 seconds, a step of 0.03 adds 0.2. A fade of 0 is complete at once,
    // without a division by zero.
    if (playhead.faded < 1) playhead.faded = state.fade > 0 ? Clamp01(playhead.faded + seconds / state.fade) : 1;
    if (state.clips.empty()) return;

    const auto [index, share] = Blend(layer);
    const Clip& clip = *state.clips[index];
    const Clip& following = *state.clips[share > 0 ? index + 1 : index];
    const float from = playhead.progress;
    // Blended clips share one progress, which keeps them in step. At a share of 0.5, clips of 1
    // and 0.5 seconds are played as one of 0.75.
    const float to = from + seconds / Lerp(clip.seconds, following.seconds, share);
    playhead.progress = clip.loop ? glm::fract(to) : to;
    if (to > 1) Enter(layer, state.nextIndex);
    // Last, since a listener may do anything to this animator.
    const float offset = Parameter(state.offsetIndex);
    (share < 0.5f ? clip : following).ForEachEvent(from + offset, to + offset, [this](const std::string& name) {
        // Only the clip with the larger share raises events, so two blended walks do not sound
        // each step twice. The state is still the one that was played, even if Enter has just
        // moved the playhead on.
        OnClipEvent(name);
    });
}

void Animator::SampleLayer(std::size_t layer) {
    Playhead& playhead = playheads_[layer];
    const auto& state = graph->layers[layer].states[playhead.state];
    const float progress = playhead.progress + Parameter(state.offsetIndex);
    const float fadedIn = glm::smoothstep(0.f, 1.f, playhead.faded);
    const auto addClip = [&](std::size_t index, float share) {
        const Clip& clip = *state.clips[index];
        for (std::size_t i = 0; i < clip.channels.size(); ++i) {
            // channelsOfClips turns the clip's own channel number into the graph's, by which shown
            // is ordered.
            playhead.shown[state.channelsOfClips[index][i]].Add(clip.Sample(i, progress), share * fadedIn,
                                                                clip.channels[i].kind);
        }
    };

    for (std::size_t i = 0; i < playhead.shown.size(); ++i) {
        const auto& [value, weight] = playhead.fadingOut[i];
        // Value and weight shrink together. A channel that the new state does not name therefore
        // ends at weight 0, and the layers before this one show through.
        playhead.shown[i] = {value * (1 - fadedIn), weight * (1 - fadedIn)};
    }
    if (state.clips.empty()) return;
    const auto [index, share] = Blend(layer);
    addClip(index, 1 - share);
    if (share > 0) addClip(index + 1, share);
}

void Animator::Pose() {
    if (!binding_.IsBound()) binding_.Bind(node(), graph->channels);
    for (std::size_t layer = 0; layer < playheads_.size(); ++layer) SampleLayer(layer);
    for (std::size_t i = 0; i < graph->channels.size(); ++i) {
        const Channel::Kind kind = graph->channels[i].kind;
        ChannelSample result = ChannelSample::Neutral(kind);
        for (const Playhead& playhead : playheads_) {
            const ChannelSample& sample = playhead.shown[i];
            // What lies below keeps the rest: a sample of weight 0.5 in a layer of weight 0.5
            // leaves it 0.75.
            if (sample.weight > 0) result.Mix(1 - sample.weight * playhead.weight, sample, playhead.weight, kind);
        }
        // Applied even if no layer has a say, so a channel that has faded out returns to neutral
        // instead of keeping its last value.
        binding_.Apply(i, result.value);
    }
    posed_ = true;
}

bool Animator::IsFarAway() const {
    const Camera* camera = Camera::Main();
    // Without a main camera nothing counts as far away, and the animator poses at every step.
    return camera && glm::distance(camera->node().Position(), node().Position()) > kPosingDistance;
}

void ClipPlayer::Describe(Fields<ClipPlayer>& f) {
    f("clip", &ClipPlayer::clip)("playOnEnable", &ClipPlayer::playOnEnable);
}

void ClipPlayer::Play() {
    if (!clip) return;
    // Playback goes by boundClip_, so a change of clip has no effect until the next Play. The old
    // clip's nodes are restored before the new one is bound.
    if (boundClip_ != clip) {
        binding_.Restore();
        binding_.Bind(node(), clip->channels);
        boundClip_ = clip;
    }
    progress_ = 0;
    playing_ = true;
    Pose();
}

void ClipPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void ClipPlayer::OnAnimate() {
    if (!playing_) return;
    progress_ += Time().delta / boundClip_->seconds;
    if (boundClip_->loop) progress_ = glm::fract(progress_);
    // A loop has just been wrapped below 1 and plays on. Any other clip stops here, but is still
    // posed once more, at its end.
    playing_ = progress_ < 1;
    Pose();
}

void ClipPlayer::OnDisable() {
    Stop();
    binding_.Restore();
}

void ClipPlayer::Pose() const {
    for (std::size_t i = 0; i < boundClip_->channels.size(); ++i) {
        binding_.Apply(i, boundClip_->Sample(i, progress_).value);
    }
}

}  // namespace engine
