#pragma once

#include <vector>

#include "engine/scene/Node.h"

namespace engine {
class Spline;
}

namespace game {

class Stage;

/// A built level; its children are its stages.
class Level : public engine::Component {
public:
    int levelID = 0;
    std::vector<engine::Ref<Stage>> stages;

    void InitLevel();
    std::vector<engine::Ref<engine::Spline>> GetLevelSplines() const;
};

}  // namespace game
