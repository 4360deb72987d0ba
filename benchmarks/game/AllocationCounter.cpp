#include "AllocationCounter.h"

#include <execinfo.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <new>

namespace {
// Of each thread its own: a frame is the stepping thread's work, and the writers and mixers of other threads are not.
thread_local long count = 0;

constexpr int kDepth = 24;
constexpr std::size_t kStacks = 512;

struct Stack {
    std::array<void*, kDepth> frames{};
    int depth = 0;
    long count = 0;
};

// Fixed storage, so that tracing itself never allocates.
std::array<Stack, kStacks> stacks;
std::size_t stackCount = 0;
// The stacks of the frame being traced, kept only if the frame is.
std::array<Stack, 256> pending;
std::size_t pendingCount = 0;
thread_local bool tracing = false;
thread_local bool inTrace = false;

void Record() {
    if (!tracing || inTrace) return;
    inTrace = true;
    if (pendingCount < pending.size()) {
        Stack& sample = pending[pendingCount++];
        sample.depth = backtrace(sample.frames.data(), kDepth);
    }
    inTrace = false;
}

void Keep(const Stack& sample) {
    auto same = [&](const Stack& kept) {
        return kept.depth == sample.depth &&
               std::equal(kept.frames.begin(), kept.frames.begin() + kept.depth, sample.frames.begin());
    };
    auto end = stacks.begin() + static_cast<std::ptrdiff_t>(stackCount);
    if (auto found = std::find_if(stacks.begin(), end, same); found != end)
        ++found->count;
    else if (stackCount < kStacks)
        stacks[stackCount++] = Stack{sample.frames, sample.depth, 1};
}
}  // namespace

long bench::Allocations() { return count; }

void bench::TraceAllocations(bool on) {
    if (on && !tracing) {
        // The first backtrace loads its unwinder, which allocates: do that before tracing starts.
        void* warm[2];
        inTrace = true;
        backtrace(warm, 2);
        inTrace = false;
    }
    tracing = on;
}

void bench::EndTracedFrame(bool keep) {
    if (keep)
        for (std::size_t i = 0; i < pendingCount; ++i) Keep(pending[i]);
    pendingCount = 0;
}

void bench::PrintAllocationStacks(std::FILE* to) {
    const bool was = tracing;
    tracing = false;
    auto end = stacks.begin() + static_cast<std::ptrdiff_t>(stackCount);
    std::sort(stacks.begin(), end, [](const Stack& a, const Stack& b) { return a.count > b.count; });
    for (auto it = stacks.begin(); it != end; ++it) {
        std::fprintf(to, "== %ld allocations from:\n", it->count);
        std::fflush(to);
        backtrace_symbols_fd(it->frames.data(), it->depth, fileno(to));
    }
    tracing = was;
}

void* operator new(std::size_t size) {
    ++count;
    Record();
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
