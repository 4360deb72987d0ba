#pragma once

namespace utility {

void RegisterTypes();

}  // namespace utility
