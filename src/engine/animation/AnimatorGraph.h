#pragma once

#include "engine/animation/Clip.h"

namespace engine {

/// Layers of states and the transitions between them. Each layer is laid over those before it, masked to the channels
/// that its clips name, so a state without a clip lets them through.
struct AnimatorGraph {
    static constexpr int kNone = -1;

    /// A clip, or a blend of several by a float.
    struct State {
        std::string name;
        std::vector<std::shared_ptr<Clip>> clips;
        std::string blend;    // the float that picks among the clips, which stand 1 apart
        float blendFrom = 0;  // the value at which the first one stands
        std::string offset;   // the float that is added to the progress
        std::string next;     // the state that follows when the clip has played
        float fade = 0.15f;   // seconds of the cross-fade into this state

        // Found at load.
        int blendIndex = kNone, offsetIndex = kNone, nextIndex = kNone;
        std::vector<std::vector<std::size_t>> channelsOfClips;

        static void Describe(Fields<State>& f);
    };

    /// Taken on one of its triggers, or while a bool has a value; a bool that was never set has neither. Where no
    /// transition wants a trigger, it leads to the state of the same name.
    struct Transition {
        std::vector<std::string> from;  // none: any state
        std::vector<std::string> on;
        std::string when;
        bool is = true;
        std::string to;

        // Found at load.
        int whenIndex = kNone, toIndex = kNone;

        static void Describe(Fields<Transition>& f);
        bool Leaves(const State& state) const;
    };

    struct Layer {
        float weight = 1;
        std::vector<State> states;  // it starts in the first
        std::vector<Transition> transitions;

        static void Describe(Fields<Layer>& f);
        int FindState(std::string_view name) const;
        /// Where a trigger leads from a state, or kNone.
        int Follow(int state, std::string_view trigger) const;
    };

    std::vector<Layer> layers;

    // Gathered at load.
    std::vector<Channel> channels;
    std::vector<std::string> parameters;
    std::vector<std::string> triggers;

    static void Describe(Fields<AnimatorGraph>& f);
    void OnLoaded(const Source& source);
};

}  // namespace engine
