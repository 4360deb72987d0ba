// What an event costs the main thread, beside the floor of enciphering and appending its line, also while a backlog
// drains on another thread; and what that drain takes.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#include "MarketingSDK/Core/MarketingSDK.h"
#include "MarketingSDK/Core/Settings.h"
#include "MarketingSDK/Register.h"
#include "analytics/Register.h"
#include "analytics/core/Pulsegram.h"
#include "analytics/core/PulsegramAnalyticsPlatform.h"
#include "support/TestApp.h"

namespace {

// Bytes of the heap in use, and the most since the last reset.
std::atomic<long> liveBytes{0}, peakBytes{0};

void Track(long change) {
    const long now = liveBytes.fetch_add(change, std::memory_order_relaxed) + change;
    long peak = peakBytes.load(std::memory_order_relaxed);
    while (now > peak && !peakBytes.compare_exchange_weak(peak, now, std::memory_order_relaxed)) {
    }
}

constexpr int kBacklog = 10'000;

/// The game's SDK as shipped, with this one as its analytics platform and a level's user blocks in place.
struct Sdk {
    test::TestApp app{[] {
        marketing::RegisterTypes();
        pulsegram::RegisterTypes();
        marketing::MarketingSDK::Settings()->AnalyticsPlatformTypeName = {
            pulsegram::PulsegramAnalyticsPlatform::TypeName};
    }};
    pulsegram::Json envelope;

    Sdk() {
        app.Spawn(R"({ "name": "SDK", "components": { "MarketingSDK": {} } })");
        marketing::MarketingSDK::Analytics().UpdateLevel(1);
        app.Frames(3);
        Send();
        envelope = Cache().GetEvents().back().Events.back();
        Drain();
    }

    static bool Send() { return pulsegram::Pulsegram::SendClickEvent("menu", "play"); }
    static pulsegram::FileSystemEventCacher& Cache() { return pulsegram::Pulsegram::Instance()->Cache(); }

    /// Takes every pending file as the flush loop does, and counts it delivered.
    static std::size_t Drain() {
        std::size_t events = 0;
        for (const pulsegram::CachedData& batch : Cache().GetEvents()) {
            events += batch.Events.size();
            Cache().OnTrackResult(true, batch, nullptr);
        }
        return events;
    }

    void Backlog() {
        for (int i = 0; i < kBacklog; ++i) Cache().CacheEvent(envelope);
    }
};

Sdk& Shared() {
    static Sdk sdk;
    return sdk;
}

void EncipherAndAppend(benchmark::State& state) {
    Sdk& sdk = Shared();
    const std::filesystem::path file = sdk.app.data.Path() / "floor.dat";
    for (auto _ : state) pulsegram::AppendStringToFile(file, Sdk::Cache().EncodeLine(sdk.envelope));
    std::filesystem::remove(file);
}

void SendEvent(benchmark::State& state) {
    Shared();
    for (auto _ : state) benchmark::DoNotOptimize(Sdk::Send());
    Sdk::Drain();
}

void SendEventWhileABacklogDrains(benchmark::State& state) {
    Sdk& sdk = Shared();
    sdk.Backlog();
    std::atomic<bool> done = false;
    std::thread drain([&] {
        while (!done) Sdk::Drain();
    });
    for (auto _ : state) benchmark::DoNotOptimize(Sdk::Send());
    done = true;
    drain.join();
    Sdk::Drain();
}

void DrainABacklog(benchmark::State& state) {
    Sdk& sdk = Shared();
    double peak = 0;
    for (auto _ : state) {
        state.PauseTiming();
        sdk.Backlog();
        peakBytes = liveBytes.load();
        const long before = liveBytes;
        state.ResumeTiming();
        const std::size_t drained = Sdk::Drain();
        state.PauseTiming();
        if (drained != kBacklog) state.SkipWithError("the drain missed events");
        peak = std::max(peak, static_cast<double>(peakBytes - before));
        state.ResumeTiming();
    }
    state.counters["events"] = kBacklog;
    state.counters["peak_heap_MB"] = peak / (1024 * 1024);
}

}  // namespace

BENCHMARK(EncipherAndAppend)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendEvent)->Unit(benchmark::kMicrosecond);
BENCHMARK(SendEventWhileABacklogDrains)->Unit(benchmark::kMicrosecond)->Iterations(5000);
BENCHMARK(DrainABacklog)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();

// Counting every allocation of the process by its usable size, for the peak of the drain.
void* operator new(std::size_t size) {
    void* memory = std::malloc(size ? size : 1);
    if (!memory) throw std::bad_alloc();
    Track(static_cast<long>(malloc_usable_size(memory)));
    return memory;
}

void operator delete(void* memory) noexcept {
    if (!memory) return;
    Track(-static_cast<long>(malloc_usable_size(memory)));
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept { operator delete(memory); }
