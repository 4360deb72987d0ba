#pragma once

#include <functional>
#include <string>

#include "engine/core/Object.h"

namespace game {

/// Asks for a rewarded video. `done` hears whether the reward was earned, unless `owner` has ended by then.
void ShowRewarded(const engine::Object* owner, const std::string& placement, const std::string& source,
                  std::function<void(bool)> done);

}  // namespace game
