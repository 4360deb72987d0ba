/*
 * Chooses among virtual cameras and moves the real camera to the chosen shot. Enabled shots
 * register in the shared Shots list; each update, the brain's Show frames all running ones, asks
 * Live for the winner and stacks it as a layer over the shots it replaces. Frame places a shot by
 * its dolly path or by trailing its target, then aims it. The layers are blended from the oldest
 * up, and the result goes to the brain's node and the Camera on it.
 */
#include "engine/camera/VirtualCamera.h"

#include <algorithm>

#include "engine/camera/Camera.h"

namespace engine {
namespace {

struct Shots : std::vector<Ref<VirtualCamera>> {};

// Pitch is dropped, so offsets turned by the heading stay level when the target tilts.
float HeadingOf(const Node& node) { return SignedAngle(kForward, Flat(node.Forward()), kUp); }

/// The share of a gap that is closed in `seconds`, when 95% of it takes `damping`.
float CaughtUp(float seconds, float damping) { return damping > 0 ? 1 - std::exp(-3 * seconds / damping) : 1; }

struct PathStretch {
    const DollyPath::Waypoint &from, &to;
    float t;
};

PathStretch StretchAt(const std::vector<DollyPath::Waypoint>& waypoints, float position) {
    // Needs at least one waypoint, which the callers check. With three, position 0.75 gives along
    // = 1.5: halfway from the second to the third. At 1, both ends are the last waypoint and t is
    // 0.
    const std::size_t last = waypoints.size() - 1;
    const float along = Clamp01(position) * static_cast<float>(last);
    const auto index = static_cast<std::size_t>(along);
    return {waypoints[index], waypoints[std::min(index + 1, last)], along - static_cast<float>(index)};
}

}  // namespace

void VirtualCamera::Describe(Fields<VirtualCamera>& f) {
    using V = VirtualCamera;
    f("priority", &V::priority)("fieldOfView", &V::fieldOfView)("blendSeconds", &V::blendSeconds);
    f("follow", &V::follow)("offset", &V::offset)("damping", &V::damping)("turnDamping", &V::turnDamping);
    f("lookAt", &V::lookAt)("lookOffset", &V::lookOffset);
}

void VirtualCamera::OnEnable() {
    // Drops its own earlier entry too, so that a shot enabled again is listed once, at the end.
    std::erase_if(Shared<Shots>(), [this](Ref<VirtualCamera> shot) { return !shot || shot == this; });
    Shared<Shots>().emplace_back(this);
}

void VirtualCamera::Frame(std::optional<float> seconds) {
    constexpr float kTeleport = 20;
    const Dolly* dolly = node().Get<Dolly>();
    const bool onPath = dolly && dolly->path;
    if (onPath) {
        node().SetPosition(dolly->path->Evaluate(dolly->pathPosition));
    } else if (follow) {
        // A new target, or one that has jumped 20 units or more, is reached at once instead of
        // being chased across the scene.
        const bool trails = seconds && followed_ == follow && glm::distance(anchor_, follow->Position()) < kTeleport;
        const auto share = [&](float damping) { return trails ? CaughtUp(*seconds, damping) : 1.f; };
        followed_ = follow;
        heading_ += WrapAngle(HeadingOf(*follow) - heading_) * share(turnDamping);
        const Quat frame = AngleAxis(heading_, kUp);
        // The gap is measured in the frame of the heading just updated, so each damping acts along
        // the target's sideways, up or forward axis. The offset is added undamped afterwards.
        const Vec3 gap = glm::conjugate(frame) * (follow->Position() - anchor_);
        anchor_ += frame * (gap * Vec3(share(damping.x), share(damping.y), share(damping.z)));
        node().SetPosition(anchor_ + frame * offset);
    }
    if (!lookAt) return;
    // Looking at what it follows, the aim trails with it, so that the view slides and does not swing.
    const bool trailing = !onPath && lookAt == follow;
    const Vec3 aim = (trailing ? anchor_ : lookAt->Position()) +
                     AngleAxis(trailing ? heading_ : HeadingOf(*lookAt), kUp) * lookOffset;
    node().SetForward(aim - node().Position());
    if (onPath) node().Rotate(dolly->path->Roll(dolly->pathPosition), kForward);
}

void DollyPath::Waypoint::Describe(Fields<Waypoint>& f) {
    f("position", &Waypoint::position)("tangent", &Waypoint::tangent)("roll", &Waypoint::roll);
}

void DollyPath::Describe(Fields<DollyPath>& f) { f("waypoints", &DollyPath::waypoints); }

Vec3 DollyPath::Evaluate(float position) const {
    if (waypoints.empty()) return node().Position();
    const auto [from, to, t] = StretchAt(waypoints, position);
    const float s = 1 - t;
    // A cubic Bezier curve. Each tangent is added when leaving a waypoint and subtracted when
    // arriving, so the path runs through it without a corner.
    return node().PointToWorld(s * s * s * from.position + 3 * s * s * t * (from.position + from.tangent) +
                               3 * s * t * t * (to.position - to.tangent) + t * t * t * to.position);
}

float DollyPath::Roll(float position) const {
    if (waypoints.empty()) return 0;
    const auto [from, to, t] = StretchAt(waypoints, position);
    return Lerp(from.roll, to.roll, t);
}

void Dolly::Describe(Fields<Dolly>& f) { f("path", &Dolly::path)("pathPosition", &Dolly::pathPosition); }

void TargetGroup::Target::Describe(Fields<Target>& f) { f("node", &Target::node)("weight", &Target::weight); }

void TargetGroup::Describe(Fields<TargetGroup>& f) { f("targets", &TargetGroup::targets); }

void TargetGroup::OnCameraUpdate() {
    Vec4 sum{0};
    for (const Target& target : targets) {
        if (target.node) sum += Vec4(target.node->Position(), 1) * target.weight;
    }
    // Weights 1 at x = 0 and 3 at x = 4 give 12 / 4 = 3. With no living target or no weight, the
    // node stays where it is.
    if (sum.w > 0) node().SetPosition(Vec3(sum) / sum.w);
}

VirtualCamera* CameraBrain::Live() const {
    VirtualCamera* best = nullptr;
    const auto rank = [](const VirtualCamera& shot) { return std::pair(shot.priority, shot.raisedInFrame_); };
    for (Ref<VirtualCamera> shot : Shared<Shots>()) {
        if (!shot || !shot->IsRunning()) continue;
        // Calling this also records rises in priority: the old value is swapped out and compared,
        // so only an increase renews the frame that breaks ties. If that is equal too, the shot
        // earlier in the list stays.
        if (std::exchange(shot->seenPriority_, shot->priority) < shot->priority) shot->raisedInFrame_ = Time().frame;
        if (!best || rank(*shot) > rank(*best)) best = shot.Get();
    }
    return best;
}

bool CameraBrain::IsBlending() const { return layers_.size() > 1; }

void CameraBrain::Cut() {
    Show(std::nullopt);
    // Set after Show, so that the frame's own update snaps once more and takes in whatever moved
    // after this call.
    cutting_ = true;
}

void CameraBrain::OnCameraUpdate() {
    Show(std::exchange(cutting_, false) ? std::nullopt : std::optional(Time().delta));
}

namespace {

/// Where a shot's line of sight passes its target.
std::optional<Vec3> AimOf(const VirtualCamera& shot) {
    if (!shot.lookAt) return std::nullopt;
    const Node& view = shot.node();
    return view.Position() + view.Forward() * std::max(glm::distance(view.Position(), shot.lookAt->Position()), 1.f);
}

}  // namespace

void CameraBrain::Show(std::optional<float> seconds) {
    for (Ref<VirtualCamera> shot : Shared<Shots>()) {
        // Shots that are not live are framed as well, so their trailing is up to date when a blend
        // to them begins.
        if (shot && shot->IsRunning()) shot->Frame(seconds);
    }
    VirtualCamera* live = Live();
    if (!live) return;
    if (layers_.empty() || layers_.back().shot != live) layers_.push_back({live, 0});

    for (Layer& layer : layers_) {
        // A shot that is gone holds its last pose until it has been blended away.
        if (layer.shot)
            layer = {layer.shot,
                     layer.progress,
                     layer.shot->node().Position(),
                     layer.shot->node().Rotation(),
                     layer.shot->fieldOfView,
                     AimOf(*layer.shot)};
        // Without `seconds`, or with no blend time, a layer arrives at once, which is how a cut
        // works.
        const bool blends = seconds && layer.shot && layer.shot->blendSeconds > 0;
        layer.progress = blends ? layer.progress + *seconds / layer.shot->blendSeconds : 1;
    }
    const auto arrived =
        std::find_if(layers_.rbegin(), layers_.rend(), [](const Layer& layer) { return layer.progress >= 1; });
    // The newest layer that has arrived hides those below it, so they go and it becomes the front.
    // Progress of {1, 1.1, 0.4} keeps the last two. The base of a reverse iterator lies one past
    // its element, hence the - 1.
    if (arrived != layers_.rend()) layers_.erase(layers_.begin(), arrived.base() - 1);

    Layer view = layers_.front();
    for (const Layer& layer : layers_) {
        const float weight = Eased(Ease::InOutSine, layer.progress);
        if (view.aim && layer.aim) {
            // Between two shots of something, the view circles it, keeping it in sight and at a distance.
            const Vec3 from = view.position - *view.aim, to = layer.position - *layer.aim;
            const float fromHeading = glm::degrees(std::atan2(from.x, from.z));
            // Takes the shorter way round: from 170 to -170 degrees, half the weight gives 180,
            // not 0.
            const float heading = fromHeading + WrapAngle(glm::degrees(std::atan2(to.x, to.z)) - fromHeading) * weight;
            const float reach = Lerp(glm::length(Vec2(from.x, from.z)), glm::length(Vec2(to.x, to.z)), weight);
            const Vec3 offset(std::sin(glm::radians(heading)) * reach, Lerp(from.y, to.y, weight),
                              std::cos(glm::radians(heading)) * reach);
            view.aim = Lerp(*view.aim, *layer.aim, weight);
            view.position = *view.aim + offset;
            view.rotation = LookRotation(-offset);
        } else {
            view.position = Lerp(view.position, layer.position, weight);
            // Blending the angles keeps the horizon level.
            Vec3 angles = EulerAngles(view.rotation);
            const Vec3 wanted = EulerAngles(layer.rotation);
            for (int i = 0; i < 3; ++i) angles[i] += WrapAngle(wanted[i] - angles[i]) * weight;
            view.rotation = Euler(angles);
            // A view partway to or from a shot without an aim has no point to circle, so a layer
            // above it blends in a straight line.
            view.aim = weight >= 1 ? layer.aim : std::nullopt;
        }
        view.fieldOfView = Lerp(view.fieldOfView, layer.fieldOfView, weight);
    }
    node().SetPosition(view.position);
    node().SetRotation(view.rotation);
    if (Camera* camera = node().Get<Camera>()) camera->fieldOfView = view.fieldOfView;
}

}  // namespace engine
