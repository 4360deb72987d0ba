#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Host.h"
#include "engine/scene/Node.h"

namespace preview {

enum class Kind { Models, Sprites, Templates, Ui, Scene };

struct Request {
    Kind kind = Kind::Models;
    std::vector<std::string> names;
    std::string on;  // a template that each subject is put under
    std::vector<std::string> triggers;
    std::vector<float> seconds{0};
    std::map<std::string, float> parameters;  // of the animator
    engine::Vec2 cell{0};
    int columns = 0;
    engine::Vec2 angle{25, 15};  // yaw from the front, and pitch
    float zoom = 1;
    std::optional<engine::Vec3> eye, target;
    bool water = false;
};

/// Stages each subject of a request in turn, and joins the pictures to a sheet.
class Studio {
public:
    explicit Studio(Request request);

    /// Throws LoadError.
    engine::Picture Shoot();

private:
    struct Subject {
        std::string caption;
        engine::Source source;
    };

    std::vector<Subject> FindSubjects();
    engine::Picture ShootCell(const Subject& subject, const std::string& trigger, float seconds);
    engine::Picture ShootScene(float seconds);
    engine::Node& Stage(const Subject& subject, engine::Node& set);
    void Animate(engine::Node& subject, const std::string& trigger, float seconds);
    void Frame(engine::Node& subject, engine::Node& set);
    engine::Node& Spawn(const std::string& json, engine::Node* parent);
    engine::Source Define(const std::string& json);

    Request request_;
    engine::Host host_{engine::Host::Mode::Offscreen};
    int defined_ = 0;
};

}  // namespace preview
