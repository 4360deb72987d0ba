#pragma once

#include <map>
#include <optional>

#include "engine/animation/Pose.h"

namespace engine {

/// A movement of nodes, found by name below the one that plays it. In assets:
///
///     { "seconds": 0.6, "loop": true, "mirrored": true,
///       "pose": { "Spine": [8, 0, 0], "*Forearm": [-80, 0, 0] },
///       "keys": [[0, { "RightThigh": [-40, 0, 0] }], [0.25, { "Hips.move": [0, 0.1, 0] }, "OutQuad"]],
///       "swings": { "*Arm": { "by": [40, 0, 0], "cycles": 1, "phase": 0.25 } },
///       "events": { "Step": 0.1 } }
///
/// A channel is "Name" (Euler angles), "Name.move" or "Name.scale", on top of the node's own pose. "*Arm" stands for
/// "RightArm" and, mirrored, "LeftArm". Times are shares of the clip. Each key changes the pose of the key before it,
/// the first one "pose"; the way to it is smooth unless it names an ease. A swing adds a sine wave. The second half of
/// a "mirrored" clip is the first with left and right swapped, so only the first half's keys are written.
/// "include" names a clip to start from: "pose" and "swings" then add to its own, and the rest replaces.
struct Clip {
    struct Key {
        float time = 0;
        Vec3 value{0};
        Vec3 slope{0};
        std::optional<Ease> ease;
    };

    struct Swing {
        Vec3 by{0};
        float cycles = 1;
        float phase = 0;  // in cycles

        static void Describe(Fields<Swing>& f);
    };

    struct Track {
        std::vector<Key> keys;  // never empty
        std::optional<Swing> swing;

        Vec3 Evaluate(float time) const;
    };

    float seconds = 1;
    bool loop = false;
    bool mirrored = false;
    std::map<std::string, float> events;
    std::vector<Channel> channels;
    std::vector<Track> tracks;  // one for each channel

    void LoadFrom(const Source& source);

    /// `progress` counts plays of the clip: it wraps in a loop, and otherwise stops at 1.
    ChannelSample Sample(std::size_t channel, float progress) const;
    /// Visits each event from `from` up to but not including `to`, once for every time it is passed.
    void ForEachEvent(float from, float to, FunctionRef<void(const std::string&)> visit) const;
};

}  // namespace engine
