#pragma once

namespace test {

/// Lets the sanitizers tell the GL driver's threads and memory from ours; the app's start calls it.
void KeepGraphicsDriversLoaded();

}  // namespace test
