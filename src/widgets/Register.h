#pragma once

namespace widgets {

/// Lets assets name the widgets.
void RegisterTypes();

}  // namespace widgets
