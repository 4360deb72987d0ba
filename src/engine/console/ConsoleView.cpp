/*
 * Draws the debug console with Dear ImGui and turns the result into the engine's draw lists. Log
 * lines are gathered in lines_ from construction on, while the ImGui context is made by the first
 * Step. Step feeds input, builds and renders one ImGui frame, then carries out what was chosen;
 * Emit converts the draw data left by that frame. ImGui works in console units with y down from
 * the top and the engine in pixels with y up, so Feed and Emit convert in opposite directions.
 */
#include "engine/console/ConsoleView.h"

#include <imgui.h>

#include "engine/platform/Device.h"
#include "engine/platform/Input.h"
#include "engine/ui/Typeface.h"

namespace engine {
namespace {

constexpr std::size_t kKeptLogLines = 300;
constexpr float kConsoleWidth = 540;  // of the screen's shorter side, in the console's units

// Pixels per console unit: a 1080 by 1920 screen gives 1080 / 540 = 2, so the layout is 540 by 960
// units. The floor of 1 keeps the scale above zero, since Feed divides by it.
float ConsoleScale() { return std::max(1.f, std::min(Screen().size.x, Screen().size.y)) / kConsoleWidth; }

/// Gives the value that the user chose, if any.
std::optional<int> ShowOption(const Console::Option& option) {
    const char* name = option.name.c_str();
    if (option.kind == Console::Option::Kind::Action) {
        // An action has no value to choose, so 0 merely marks the press.
        return ImGui::Button(name, {-1, 0}) ? std::optional(0) : std::nullopt;
    }
    int value = option.get();
    if (option.kind == Console::Option::Kind::Switch) {
        bool on = value;
        return ImGui::Checkbox(name, &on) ? std::optional<int>(on) : std::nullopt;
    }
    std::vector<const char*> choices;
    for (const std::string& choice : option.choices) choices.push_back(choice.c_str());
    ImGui::SetNextItemWidth(kConsoleWidth / 2);
    return ImGui::Combo(name, &value, choices.data(), choices.size()) ? std::optional(value) : std::nullopt;
}

/// Gives what was chosen as a call, which may then change the options.
std::function<void()> ShowOptions(const std::vector<Console::Option>& options) {
    std::function<void()> chosen;
    for (const Console::Option& option : options) {
        // ImGui tells widgets apart by label, so the row index keeps options of the same name
        // distinct.
        ImGui::PushID(static_cast<int>(&option - options.data()));
        log::Guard([&] {
            // std::bind copies the setter and the value, so the call outlives its option.
            if (const auto value = ShowOption(option)) chosen = std::bind(option.set, *value);
        });
        ImGui::PopID();
    }
    return chosen;
}

Bitmap ConsoleFontBitmap() {
    Bitmap bitmap;
    unsigned char* coverage = nullptr;
    ImGui::GetIO().Fonts->GetTexDataAsAlpha8(&coverage, &bitmap.width, &bitmap.height);
    // Copies the coverage byte into all four channels, so 0x80 becomes 0x80808080: white with
    // premultiplied alpha.
    for (int i = 0; i < bitmap.width * bitmap.height; ++i) bitmap.pixels.push_back(coverage[i] * 0x01010101u);
    return bitmap;
}

}  // namespace

// tap_ is declared after mutex_ and lines_, so both exist before a line can arrive and outlive the
// tap.
ConsoleView::ConsoleView() : tap_([this](log::Level level, std::string_view text) { Keep(level, text); }) {}

ConsoleView::~ConsoleView() {
    if (context_) ImGui::DestroyContext(context_);
}

void ConsoleView::Keep(log::Level level, std::string_view text) {
    const std::lock_guard lock(mutex_);
    if (lines_.size() == kKeptLogLines) lines_.pop_front();
    lines_.push_back({level, std::string(text)});
}

void ConsoleView::Start() {
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Promises that the renderer adds VtxOffset to each index, as Emit does.
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
    // When the font file is not found, Build falls back on ImGui's built-in font.
    if (const auto font = FindFontFile("DejaVuSans.ttf")) io.Fonts->AddFontFromFileTTF(font->c_str(), 18);
    io.Fonts->Build();
    ImGuiStyle& style = ImGui::GetStyle();
    style.FramePadding = {10, 9};
    style.FrameRounding = 6;
    style.ScrollbarSize = 22;
}

void ConsoleView::Feed(const InputState& input) {
    ImGuiIO& io = ImGui::GetIO();
    const Vec2 size = Screen().size / ConsoleScale(), pointer = input.pointer / ConsoleScale();
    io.DisplaySize = {size.x, size.y};
    // ImGui requires a positive time step, even when no time has passed.
    io.DeltaTime = std::max(Time().realDelta, 1e-4f);
    io.MousePos = {pointer.x, size.y - pointer.y};
    // io.MouseDown holds the state between frames: a press sets it, and it stays set until a later
    // frame brings a release.
    io.MouseDown[0] = input.pressed || (io.MouseDown[0] && !input.released);
    io.MouseWheel = input.wheel;
}

void ConsoleView::Step(Console& console, const InputState& input) {
    if (!context_) Start();
    Feed(input);
    ImGui::NewFrame();
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    bool open = true;
    std::function<void()> chosen;
    ImGui::Begin("Console", &open, ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse);
    if (ImGui::BeginTabBar("Pages")) {
        if (ImGui::BeginTabItem("Options")) {
            chosen = ShowOptions(console.Options());
            ImGui::EndTabItem();
        }
        if (ImGui::BeginTabItem("Log")) {
            ShowLog();
            ImGui::EndTabItem();
        }
        ImGui::EndTabBar();
    }
    ImGui::End();
    ImGui::Render();
    // Both actions wait until the frame is closed and the log's lock released. The chosen call may
    // then change the options or write to the log, and an exception from it leaves no frame half
    // built.
    if (!open) console.SetVisible(false);
    if (chosen) chosen();
}

void ConsoleView::ShowLog() {
    static const ImVec4 kLevelColors[] = {{0.9f, 0.9f, 0.9f, 1}, {1, 0.85f, 0.3f, 1}, {1, 0.45f, 0.45f, 1}};
    // Keep takes this same non-recursive mutex, so nothing below may reach it on this thread.
    const std::lock_guard lock(mutex_);
    if (ImGui::Button("Clear")) lines_.clear();
    ImGui::BeginChild("Lines");
    ImGui::PushTextWrapPos();
    for (const Line& line : lines_) {
        ImGui::TextColored(kLevelColors[static_cast<int>(line.level)], "%s", line.text.c_str());
    }
    ImGui::PopTextWrapPos();
    // Follows new lines only while the view is at the bottom, so scrolling up holds its place.
    if (ImGui::GetScrollY() >= ImGui::GetScrollMaxY()) ImGui::SetScrollHereY(1);
    ImGui::EndChild();
}

void ConsoleView::Emit(DrawList& list) {
    const ImDrawData* data = context_ ? ImGui::GetDrawData() : nullptr;
    if (!data) return;
    const AtlasRegion font = SharedAtlas().Keep(font_, [] { return ConsoleFontBitmap(); });
    const auto toPixels = [&](float x, float y) { return Vec2(x, data->DisplaySize.y - y) * ConsoleScale(); };
    for (const ImDrawList* source : std::span(data->CmdLists, data->CmdListsCount)) {
        // The list may already hold vertices, while ImGui's indices start from 0 for each source
        // list. With 100 present and no VtxOffset, index 3 becomes 103.
        const auto first = static_cast<std::uint32_t>(list.vertices.size());
        for (const ImDrawVert& vertex : source->VtxBuffer) {
            const Vec4 color = glm::unpackUnorm4x8(vertex.col);
            list.vertices.push_back({.position = Vec3(toPixels(vertex.pos.x, vertex.pos.y), 0),
                                     .uv = glm::mix(font.lowerLeft, font.upperRight, Vec2(vertex.uv.x, 1 - vertex.uv.y)),
                                     .color = DrawList::Premultiplied({color.r, color.g, color.b, color.a})});
        }
        for (const ImDrawCmd& command : source->CmdBuffer) {
            // ClipRect holds left, top, right and bottom, so the flip makes its bottom the low
            // corner. At scale 2 and height 960, a clip from y 100 to 300 gives low.y = (960 -
            // 300) * 2 = 1320 and a height of 400.
            const Vec2 low = toPixels(command.ClipRect.x, command.ClipRect.w);
            const Vec2 size = toPixels(command.ClipRect.z, command.ClipRect.y) - low;
            list.SetState(nullptr, Rect{low.x, low.y, size.x, size.y});
            for (const ImDrawIdx index : std::span(source->IdxBuffer.Data + command.IdxOffset, command.ElemCount)) {
                list.indices.push_back(first + command.VtxOffset + index);
            }
        }
    }
}

}  // namespace engine
