/*
 * Loads clips from their written form into one track per channel, and samples those tracks during
 * play. LoadFrom gathers the source and its includes into a WrittenClip, works out full poses for
 * the keys, adds the mirrored half and then splits the poses by channel. Tracks and channels are
 * filled side by side, so an index into one fits the other. During play, Sample evaluates a track
 * at a progress, and ForEachEvent finds the events between two of them.
 */
#include "engine/animation/Clip.h"

#include <algorithm>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

/// Values by channel, as the channels are written.
using WrittenPose = std::map<std::string, Vec3>;

struct WrittenKey {
    float time = 0;
    WrittenPose pose;
    std::optional<Ease> ease;
};

struct WrittenClip {
    WrittenPose pose;
    // Left unread until the whole clip is known, because their time limit depends on "mirrored"
    // and their first pose on "pose", which may be written after them.
    std::vector<Source> keys;
    std::map<std::string, Clip::Swing> swings;
};

Channel ParseChannel(const std::string& name) {
    if (name.ends_with(".move")) return {name.substr(0, name.size() - 5), Channel::Kind::Move};
    if (name.ends_with(".scale")) return {name.substr(0, name.size() - 6), Channel::Kind::Scale};
    return {name, Channel::Kind::Turn};
}

std::string OtherSide(const std::string& name) {
    if (name.starts_with("Left")) return "Right" + name.substr(4);
    return name.starts_with("Right") ? "Left" + name.substr(5) : name;
}

Vec3 MirrorValue(const std::string& name, Vec3 value) {
    const Channel::Kind kind = ParseChannel(name).kind;
    if (kind == Channel::Kind::Scale) return value;
    // A reflection in x: turns keep x and negate y and z, so (8, 10, 5) becomes (8, -10, -5),
    // while moves negate x alone.
    return value * (kind == Channel::Kind::Turn ? Vec3(1, -1, -1) : Vec3(-1, 1, 1));
}

void ReadPose(WrittenPose& pose, const Source& source) {
    for (const auto& [key, member] : source.Members()) {
        const std::string name(key);
        Vec3 value{0};
        Load(value, member);
        if (name.starts_with('*')) {
            pose["Right" + name.substr(1)] = value;
            pose["Left" + name.substr(1)] = MirrorValue(name, value);
        } else {
            pose[name] = value;
        }
    }
}

void ReadClip(Clip& clip, WrittenClip& written, const Source& source) {
    // Read before the clip's own members, wherever it is written, so that those override what it
    // brings.
    if (const auto name = source.Find("include")) {
        Assets().Include(*name, [&](const Source& included) { ReadClip(clip, written, included); });
    }
    for (const auto& [key, member] : source.Members()) {
        if (key == "seconds") {
            Load(clip.seconds, member);
            if (clip.seconds <= 0) member.Expected("a length above 0");
        } else if (key == "loop" || key == "mirrored") {
            (key == "loop" ? clip.loop : clip.mirrored) = member.Bool();
        } else if (key == "events") {
            Load(clip.events, member);
        } else if (key == "pose") {
            ReadPose(written.pose, member);
        } else if (key == "keys") {
            written.keys = member.Items();
        } else if (key == "swings") {
            // Starts from a fresh Swing, so nothing is left of an included one with the same name.
            for (const auto& [name, swing] : member.Members()) Load(written.swings[std::string(name)] = {}, swing);
        } else if (key != "include") {
            member.Expected("one of include, seconds, loop, mirrored, pose, keys, swings, events");
        }
    }
}

std::vector<WrittenKey> ReadKeys(const WrittenClip& clip, bool mirrored) {
    WrittenPose pose = clip.pose;
    std::vector<WrittenKey> keys;
    for (const Source& item : clip.keys) {
        const std::vector<Source> parts = item.Items();
        if (parts.size() < 2 || parts.size() > 3) item.Expected("[time, pose] or [time, pose, ease]");
        const auto time = static_cast<float>(parts[0].Number());
        // Times have to rise strictly, as slopes and blends divide by the gap between keys. A
        // mirrored clip has to stay below 0.5, where the twin of a key at 0 lands.
        if (time < 0 || (mirrored ? time >= 0.5f : time > 1) || (!keys.empty() && time <= keys.back().time)) {
            parts[0].Expected(mirrored ? "a later time, below 0.5" : "a later time, up to 1");
        }
        ReadPose(pose, parts[1]);
        // Stores the whole pose so far, so a channel that a key does not mention keeps the value
        // of the key before.
        keys.push_back({time, pose});
        if (parts.size() == 3) Load(keys.back().ease, parts[2]);
    }
    if (keys.empty()) keys.push_back({0, pose});
    return keys;
}

void AddMirroredHalf(std::vector<WrittenKey>& keys) {
    // The count is taken beforehand because the list grows in the loop. All twins land at 0.5 or
    // later, which keeps the keys in order: a LeftThigh key at 0.1 gets a RightThigh twin at 0.6.
    for (std::size_t i = 0, count = keys.size(); i < count; ++i) {
        WrittenKey twin{keys[i].time + 0.5f, {}, keys[i].ease};
        for (const auto& [name, value] : keys[i].pose) twin.pose[OtherSide(name)] = MirrorValue(name, value);
        keys.push_back(std::move(twin));
    }
}

std::map<std::string, Clip::Swing> ExpandSwings(const WrittenClip& clip, bool mirrored) {
    // '*' sorts before the letters, so a swing for one side wins over one for both.
    std::map<std::string, Clip::Swing> swings;
    for (const auto& [name, swing] : clip.swings) {
        if (!name.starts_with('*')) {
            swings[name] = swing;
            continue;
        }
        // Puts the left side half a clip away from the right. One cycle gives a lag of 0.5, so the
        // arms swing in opposition; two cycles give 1, a full turn, and they swing together.
        const float lag = mirrored ? swing.cycles / 2 : 0;
        swings["Right" + name.substr(1)] = swing;
        swings["Left" + name.substr(1)] = {MirrorValue(name, swing.by), swing.cycles, swing.phase + lag};
    }
    return swings;
}

/// The slope through a key that never overshoots its neighbours: flat where the value turns round or rests.
Vec3 SlopeThrough(const Clip::Key& before, const Clip::Key& key, const Clip::Key& after) {
    const Vec3 in = (key.value - before.value) / (key.time - before.time);
    const Vec3 out = (after.value - key.value) / (after.time - key.time);
    Vec3 slope{0};
    for (int i = 0; i < 3; ++i) {
        // The harmonic mean stays near the gentler side: slopes of 2 and 6 give 3. With opposite
        // signs, or a 0, the slope stays 0.
        if (in[i] * out[i] > 0) slope[i] = 2 * in[i] * out[i] / (in[i] + out[i]);
    }
    return slope;
}

/// Repeats the keys next to the seam on its other side, so that a loop needs no special case when it is played.
void CloseLoop(std::vector<Clip::Key>& keys) {
    // Keys at both 0 and 1 already span the loop, and copies would fall on the same times.
    if (keys.back().time - keys.front().time >= 1) return;
    const std::vector<Clip::Key> once = keys;
    // Two keys on each side give the keys next to the seam neighbours to take their slopes from.
    // Keys at 0, 0.25 and 0.5 gain -0.75 and -0.5 before them and 1 and 1.25 after. At least two
    // keys are needed, which KeysOfChannel ensures.
    for (std::size_t i = 0; i < 2; ++i) {
        keys.push_back(once[i]);
        keys.back().time += 1;
        keys.insert(keys.begin(), once[once.size() - 1 - i]);
        keys.front().time -= 1;
    }
}

std::vector<Clip::Key> KeysOfChannel(const std::vector<WrittenKey>& written, const std::string& name, bool loop) {
    const Vec3 neutral(ParseChannel(name).kind == Channel::Kind::Scale ? 1 : 0);
    std::vector<Clip::Key> keys;
    for (const WrittenKey& key : written) {
        const auto found = key.pose.find(name);
        // A key may lack the channel if a later key is the first to name it, or if a mirrored pose
        // names only one side. It then counts as the node's own pose: 1 for a scale, 0 otherwise.
        keys.push_back({key.time, found == key.pose.end() ? neutral : found->second, Vec3(0), key.ease});
    }
    // A channel that never changes is cut down to one key, which Evaluate returns for any time.
    if (std::ranges::all_of(keys, [&](const Clip::Key& key) { return key.value == keys[0].value; })) return {keys[0]};
    if (loop) CloseLoop(keys);
    // The outermost keys keep a slope of 0, so a clip that does not loop starts and ends gently.
    for (std::size_t i = 1; i + 1 < keys.size(); ++i) keys[i].slope = SlopeThrough(keys[i - 1], keys[i], keys[i + 1]);
    return keys;
}

Vec3 BetweenKeys(const Clip::Key& from, const Clip::Key& to, float time) {
    const float span = to.time - from.time;
    const float t = (time - from.time) / span;
    // The ease belongs to the key being approached, and replaces the slopes on that stretch.
    if (to.ease) return glm::mix(from.value, to.value, Eased(*to.ease, t));
    // A cubic Hermite curve. With both slopes 0 it is a plain smoothstep; span turns slopes per
    // clip into slopes per stretch.
    return glm::mix(from.value, to.value, t * t * (3 - 2 * t)) +
           (from.slope * (1 - t) - to.slope * t) * (t * (1 - t) * span);
}

}  // namespace

void Clip::Swing::Describe(Fields<Swing>& f) { f("by", &Swing::by)("cycles", &Swing::cycles)("phase", &Swing::phase); }

Vec3 Clip::Track::Evaluate(float time) const {
    // Finds the first key later than time. Past the last key the value holds, and before the first
    // it is the first's.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    Vec3 value = keys.back().value;
    if (next != keys.end()) value = next == keys.begin() ? next->value : BetweenKeys(next[-1], *next, time);
    // With one cycle and a phase of 0.25, the wave starts at its full height and is at the
    // opposite one halfway through.
    if (swing) value += swing->by * std::sin((time * swing->cycles + swing->phase) * glm::two_pi<float>());
    return value;
}

void Clip::LoadFrom(const Source& source) {
    WrittenClip written;
    ReadClip(*this, written, source);
    std::vector<WrittenKey> keys = ReadKeys(written, mirrored);
    if (mirrored) AddMirroredHalf(keys);
    std::map<std::string, Track> named;
    for (const auto& [name, swing] : ExpandSwings(written, mirrored)) named[name].swing = swing;
    for (const WrittenKey& key : keys) {
        // Only makes sure that the track exists; a swing set above is kept. A channel with a swing
        // alone gets neutral keys below.
        for (const auto& entry : key.pose) named[entry.first];
    }
    for (auto& [name, track] : named) {
        track.keys = KeysOfChannel(keys, name, loop);
        channels.push_back(ParseChannel(name));
        tracks.push_back(std::move(track));
    }
}

ChannelSample Clip::Sample(std::size_t channel, float progress) const {
    const Vec3 value = tracks[channel].Evaluate(loop ? glm::fract(progress) : Clamp01(progress));
    if (channels[channel].kind != Channel::Kind::Turn) return {Vec4(value, 0), 1};
    // Keys are blended as Euler angles and become a quaternion only here, so a written turn of 360
    // degrees is played as a full turn.
    const Quat turn = Euler(value);
    return {{turn.x, turn.y, turn.z, turn.w}, 1};
}

void Clip::ForEachEvent(float from, float to, FunctionRef<void(const std::string&)> visit) const {
    for (const auto& [name, time] : events) {
        // Counts the plays in which the event falls between from and to. For an event at 0.1 and a
        // step from 0.95 to 1.15, the ceilings are 2 and 1, so it is visited once. Without a loop
        // it can only be passed in the first play.
        const int passes = loop ? ToInt(std::ceil(to - time) - std::ceil(from - time)) : from <= time && time < to;
        for (int i = 0; i < passes; ++i) visit(name);
    }
}

}  // namespace engine
