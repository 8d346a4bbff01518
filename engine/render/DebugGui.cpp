/*
 * Runs registered window functions once per frame, inside an ImGui frame when ImGui is up and bare
 * otherwise. install sets up ImGui and its backends and hooks the pass to the renderer's overlay
 * and to the Render stage. The state sits in one static State, whose imgui flag decides which of
 * the two runs the windows and whether widgets draw. Scripted presses queue up in press() and are
 * handed to the buttons during the next runWindows().
 */
#include "engine/render/DebugGui.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

// The renderer module does not carry ImGui's include folders; its headers are reached through
// their folder under /usr/include and the two backends are declared here as the package ships them.
#if __has_include(<imgui.h>)
#include <imgui.h>
#include <imgui_impl_sdl.h>
#include <imgui_impl_sdlrenderer.h>
#else
#include <imgui/imgui.h>
bool ImGui_ImplSDL2_InitForSDLRenderer(SDL_Window* window);
void ImGui_ImplSDL2_Shutdown();
void ImGui_ImplSDL2_NewFrame();
bool ImGui_ImplSDL2_ProcessEvent(const SDL_Event* event);
bool ImGui_ImplSDLRenderer_Init(SDL_Renderer* renderer);
void ImGui_ImplSDLRenderer_Shutdown();
void ImGui_ImplSDLRenderer_NewFrame();
void ImGui_ImplSDLRenderer_RenderDrawData(ImDrawData* drawData);
#endif

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/DebugPlot.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {
struct DebugWindow {
  int id;
  std::string name;
  std::function<void()> draw;
  DebugGui::WindowOptions options;
};

// The renderer pointer is set and cleared together with imgui, so code that has checked imgui may
// use it.
struct State {
  std::vector<DebugWindow> windows;
  int nextId = 0;
  std::vector<std::string> pressNext;  // asked for, delivered in the next pass
  std::vector<std::string> pressNow;   // delivered in this pass
  bool imgui = false;
  bool platform = false;  // the SDL2 platform backend runs (windowed)
  Renderer* renderer = nullptr;
};

State& state() {
  static State s;
  return s;
}

// Registered at static initialisation, so no install call is needed for it. nextId is left as it
// is, so ids from before a reset are not handed out again.
const bool g_resetHook = [] {
  Engine::addResetHook([] {
    DebugGui::shutdown();  // while the engine's renderer still exists
    State& s = state();
    s.windows.clear();
    s.pressNext.clear();
    s.pressNow.clear();
  });
  return true;
}();

// Uses up one queued press, so two buttons with the same label in one pass need two presses.
bool takePress(std::string_view label) {
  auto& now = state().pressNow;
  auto it = std::find(now.begin(), now.end(), label);
  if (it == now.end()) return false;
  now.erase(it);
  return true;
}

void imguiFrame() {
  State& s = state();
  // shutdown() does not take the overlay off the renderer, so a later call must do nothing.
  if (!s.imgui) return;
  ImGuiIO& io = ImGui::GetIO();
  ImGui_ImplSDLRenderer_NewFrame();
  if (s.platform) {
    ImGui_ImplSDL2_NewFrame();
  } else {
    // Without the platform backend the size and time step are supplied here; ImGui wants a step
    // above zero, hence the floor.
    io.DisplaySize = ImVec2(static_cast<float>(s.renderer->width()), static_cast<float>(s.renderer->height()));
    io.DeltaTime = std::max(1e-4f, Time::unscaledDeltaTime());
  }
  ImGui::NewFrame();
  DebugGui::runWindows();
  ImGui::Render();
  ImGui_ImplSDLRenderer_RenderDrawData(ImGui::GetDrawData());
}
}  // namespace

bool DebugGui::install(Engine& engine, Renderer* renderer, bool drawHeadless) {
  State& s = state();
  if (s.imgui) shutdown();
  if (renderer && (!renderer->headless() || drawHeadless)) {
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;  // no imgui.ini beside the game
    ImGui::StyleColorsDark();
    s.platform = !renderer->headless() && renderer->sdlWindow() &&
                 ImGui_ImplSDL2_InitForSDLRenderer(renderer->sdlWindow());
    if (!ImGui_ImplSDLRenderer_Init(renderer->sdlRenderer())) {
      Log::warning("Debug UI could not start on this renderer; debug buttons run without drawing");
      // Undone in reverse, leaving imgui false, so the windows fall back to the Render stage.
      if (s.platform) ImGui_ImplSDL2_Shutdown();
      ImGui::DestroyContext();
      s.platform = false;
    } else {
      s.imgui = true;
      s.renderer = renderer;
      renderer->addOverlay([] { imguiFrame(); });
    }
  }
  // The windows run once a frame either way; with ImGui they run inside its frame.
  engine.addSystem(FrameStage::Render, [] {
    // Checked each frame, not at install, so the windows carry on here after shutdown() and do not
    // run twice while ImGui draws.
    if (!state().imgui) runWindows();
  });
  return s.imgui;
}

void DebugGui::shutdown() {
  State& s = state();
  if (!s.imgui) return;
  // The backends keep their data in the ImGui context, so they go before it.
  ImGui_ImplSDLRenderer_Shutdown();
  if (s.platform) ImGui_ImplSDL2_Shutdown();
  ImGui::DestroyContext();
  s.imgui = false;
  s.platform = false;
  s.renderer = nullptr;
}

bool DebugGui::drawing() { return state().imgui; }

bool DebugGui::processEvent(const SDL_Event& event) {
  // Without the platform backend ImGui gets no events, and the game keeps them.
  if (!state().platform) return false;
  ImGui_ImplSDL2_ProcessEvent(&event);
  const ImGuiIO& io = ImGui::GetIO();
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION:
    case SDL_MOUSEWHEEL:
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
      return io.WantCaptureMouse;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
    case SDL_TEXTINPUT:
      return io.WantCaptureKeyboard;
    default:
      return false;
  }
}

int DebugGui::addWindow(std::string name, std::function<void()> draw) {
  return addWindow(std::move(name), std::move(draw), WindowOptions());
}

int DebugGui::addWindow(std::string name, std::function<void()> draw, Vec2 position) {
  WindowOptions options;
  options.position = position;
  return addWindow(std::move(name), std::move(draw), options);
}

int DebugGui::addWindow(std::string name, std::function<void()> draw, WindowOptions options) {
  State& s = state();
  const int id = ++s.nextId;
  s.windows.push_back({id, std::move(name), std::move(draw), options});
  return id;
}

void DebugGui::removeWindow(int id) {
  // Removing inside a window's function takes effect after the pass; the entry is blanked now.
  for (auto& w : state().windows)
    if (w.id == id) w.draw = nullptr;
}

std::size_t DebugGui::windowCount() {
  const auto& ws = state().windows;
  return static_cast<std::size_t>(std::count_if(ws.begin(), ws.end(), [](const DebugWindow& w) { return w.draw != nullptr; }));
}

void DebugGui::press(std::string label) { state().pressNext.push_back(std::move(label)); }

void DebugGui::runWindows() {
  State& s = state();
  // Taken over at the start, so a press() made by a window during this pass waits for the next
  // one.
  s.pressNow = std::move(s.pressNext);
  s.pressNext.clear();
  // Blanked windows are erased here, before the count is taken, so that removals during the pass
  // do not shift the indices.
  std::erase_if(s.windows, [](const DebugWindow& w) { return !w.draw; });
  const std::size_t n = s.windows.size();  // windows added during the pass start next frame
  for (std::size_t i = 0; i < n; ++i) {
    // A copy, because addWindow can move the vector's storage and removeWindow blanks the stored
    // function, and either would pull it away while it runs.
    auto draw = s.windows[i].draw;  // the function may add or remove windows
    if (!draw) continue;
    if (s.imgui) {
      const DebugWindow& w = s.windows[i];
      if (w.options.position.x >= 0 && w.options.position.y >= 0)
        ImGui::SetNextWindowPos(ImVec2(w.options.position.x, w.options.position.y), ImGuiCond_Always);
      ImGuiWindowFlags flags = ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_AlwaysAutoResize;
      if (!w.options.decorations)
        flags |= ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove;
      // ImGui hides what follows ## but uses it in the window's id, so windows with the same name
      // stay separate.
      const std::string title = w.name + "##" + std::to_string(w.id);
      // A bare window puts its widgets at exactly the pixels asked for.
      if (!w.options.decorations) ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
      const bool open = ImGui::Begin(title.c_str(), nullptr, flags);
      if (!w.options.decorations) ImGui::PopStyleVar();
      if (open) draw();
      // ImGui needs End after each Begin, even one that returned false.
      ImGui::End();
    } else {
      draw();
    }
  }
  s.pressNow.clear();
}

bool DebugGui::button(std::string_view label, Vec2 size) {
  // Taken before the ImGui check, so a press is used up on both paths. Below, ImGui::Button is
  // evaluated first, so the button is drawn even when a press was asked for.
  const bool asked = takePress(label);
  if (!state().imgui) return asked;
  const std::string l(label);
  return ImGui::Button(l.c_str(), ImVec2(size.x, size.y)) || asked;
}

void DebugGui::sameLine(float x) {
  if (state().imgui) ImGui::SameLine(x);
}

void DebugGui::text(std::string_view line) {
  if (state().imgui) ImGui::TextUnformatted(line.data(), line.data() + line.size());
}

}  // namespace eng

namespace eng {

void DebugGui::plot(const PlotGraph& graph, Vec2 size) {
  if (!state().imgui) return;
  const PlotRange r = DebugPlot::range(graph);
  const float minX = r.minX, maxX = r.maxX, minY = r.minY, maxY = r.maxY;
  ImGui::Text("%s  (y %.3g .. %.3g)", graph.name.c_str(), static_cast<double>(minY), static_cast<double>(maxY));
  const ImVec2 at = ImGui::GetCursorScreenPos();
  ImDrawList* draw = ImGui::GetWindowDrawList();
  draw->AddRectFilled(at, ImVec2(at.x + size.x, at.y + size.y), IM_COL32(30, 32, 40, 255));
  auto toScreen = [&](Vec2 p) {
    // y is flipped because pixels grow downward: in a range of 0 to 10 on a height of 160, 2.5
    // lands 120 below the top.
    return ImVec2(at.x + (p.x - minX) / (maxX - minX) * size.x, at.y + size.y - (p.y - minY) / (maxY - minY) * size.y);
  };
  for (const auto& s : graph.series) {
    const ImU32 c = ImGui::ColorConvertFloat4ToU32(ImVec4(s.color.r, s.color.g, s.color.b, 1));
    // At most one segment per pixel column keeps long runs cheap to draw.
    const std::size_t step = std::max<std::size_t>(1, s.points.size() / static_cast<std::size_t>(std::max(1.0f, size.x)));
    for (std::size_t i = step; i < s.points.size(); i += step)
      draw->AddLine(toScreen(s.points[i - step]), toScreen(s.points[i]), c);
  }
  // Draw-list calls do not advance ImGui's layout, so this reserves the chart's area and the
  // legend lands below it.
  ImGui::Dummy(ImVec2(size.x, size.y));
  for (const auto& s : graph.series) {
    if (s.name.empty()) continue;
    ImGui::TextColored(ImVec4(s.color.r, s.color.g, s.color.b, 1), "%s", s.name.c_str());
  }
}

}  // namespace eng
