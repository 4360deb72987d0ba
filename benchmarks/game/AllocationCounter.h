#pragma once

namespace bench {

/// How many times operator new has been called in this process.
long Allocations();

}  // namespace bench
