#pragma once

#include <deque>
#include <mutex>

#include "engine/console/Console.h"
#include "engine/core/Log.h"
#include "engine/ui/DrawList.h"

struct ImGuiContext;

namespace engine {

class InputState;

/// The console's window, and the log lines that it shows.
class ConsoleView {
public:
    ConsoleView();
    ~ConsoleView();

    /// Lays the window out for this frame, and carries out what was pressed in it.
    void Step(Console& console, const InputState& input);
    void Emit(DrawList& list);

private:
    struct Line {
        log::Level level;
        std::string text;
    };

    void Keep(log::Level level, std::string_view text);
    void Start();
    void Feed(const InputState& input);
    void ShowLog();

    std::mutex mutex_;  // guards lines_
    std::deque<Line> lines_;
    log::Tap tap_;
    ImGuiContext* context_ = nullptr;
    AtlasSlot font_;
};

}  // namespace engine
