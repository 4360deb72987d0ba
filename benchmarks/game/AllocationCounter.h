#pragma once

#include <cstdio>

namespace bench {

/// How many times operator new has been called on the calling thread.
long Allocations();

/// While on, each allocation on the calling thread's call stack is kept (up to a fixed number of distinct stacks), to
/// find where a frame allocates.
void TraceAllocations(bool on);

/// Keeps or drops the stacks traced since the last call.
void EndTracedFrame(bool keep);

/// Prints the kept stacks, the most frequent first, with their counts.
void PrintAllocationStacks(std::FILE* to);

}  // namespace bench
