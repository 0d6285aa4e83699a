/*
 * Runs one Dear ImGui frame per engine frame and keeps its triangles for the render system.
 * AfterUpdate feeds in size, time and pointer, calls the panels, and has Capture copy the finished
 * draw data into Impl; the overlay callback registered in the constructor later draws that copy
 * through Paint. With a window, SDL events also reach ImGui through the raw event hook. ImGui
 * works on a global current context, so the entry points that use it select this overlay's context
 * first.
 */
#include "engine/debug/DebugOverlay.h"

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Texture.h"
#include "engine/runtime/EventPump.h"

#include <SDL.h>
#include <algorithm>
#include <backends/imgui_impl_sdl.h>
#include <cstdint>
#include <imgui.h>
#include <vector>

namespace engine::debug {

namespace {
DebugOverlay* g_current = nullptr;
// An offscreen frame has no window to measure; tests and headless runs lay the panel out on this.
constexpr float HeadlessWidth = 1280.0f;
constexpr float HeadlessHeight = 720.0f;
} // namespace

// Holds the ImGui context, the panels and the captured frame. The paint callback keeps a raw
// pointer to it, so the callback must be disconnected before this is destroyed.
struct DebugOverlay::Impl {
    ImGuiContext* context = nullptr;
    std::shared_ptr<render::Texture> font;
    struct Entry {
        uint64_t id = 0;
        std::shared_ptr<Panel> panel;
    };
    // Shared with the connections, which outlive the overlay harmlessly.
    std::shared_ptr<std::vector<Entry>> panels = std::make_shared<std::vector<Entry>>();
    uint64_t nextId = 1;
    core::Connection overlay;
    SDL_Window* window = nullptr;
    // True once the SDL backend has started. It decides whether AfterUpdate takes the pointer from
    // SDL or from the engine's input, and whether the destructor has a backend to shut down.
    bool backend = false;
    int overlayOrder = 0;
    int lastVertices = 0;
    // The frame's triangles, kept from AfterUpdate until the render system paints them.
    std::vector<render::RenderDevice::Vertex> vertices;
    std::vector<int> indices;
    // One draw call: a run of the shared index array and the rectangle it is clipped to.
    struct Command {
        int firstIndex = 0;
        int indexCount = 0;
        math::Rect clip;
    };
    std::vector<Command> commands;

    void Paint(render::RenderContext& target) {
        for (const Command& command : commands) {
            // Each call gets the whole vertex array and only its own slice of indices, which works
            // because Capture made the indices count from the start of that array. The font atlas
            // serves plain shapes as well, since they sample a white spot in it.
            target.Device().DrawTriangles(font.get(), vertices.data(), static_cast<int>(vertices.size()),
                                          indices.data() + command.firstIndex, command.indexCount,
                                          command.clip);
        }
    }

    // Flattens ImGui's draw lists into one vertex and one index array. The copy is needed because
    // the draw data belongs to ImGui and is valid only until the next NewFrame. Null data leaves
    // an empty frame, so Paint draws nothing.
    void Capture(ImDrawData* data) {
        vertices.clear();
        indices.clear();
        commands.clear();
        lastVertices = data != nullptr ? data->TotalVtxCount : 0;
        if (data == nullptr) {
            return;
        }
        for (int list = 0; list < data->CmdListsCount; ++list) {
            const ImDrawList* drawList = data->CmdLists[list];
            const int base = static_cast<int>(vertices.size());
            for (const ImDrawVert& v : drawList->VtxBuffer) {
                vertices.push_back({{v.pos.x, v.pos.y}, {v.uv.x, v.uv.y}, v.col});
            }
            for (const ImDrawCmd& command : drawList->CmdBuffer) {
                // Such a command carries a function to call, not triangles.
                if (command.UserCallback != nullptr) {
                    continue;
                }
                const int first = static_cast<int>(indices.size());
                for (unsigned int i = 0; i < command.ElemCount; ++i) {
                    // ImGui's indices count from the start of their own list. If earlier lists
                    // brought 100 vertices, index 3 with an offset of 0 becomes 103.
                    indices.push_back(base + static_cast<int>(command.VtxOffset) +
                                      drawList->IdxBuffer[static_cast<int>(command.IdxOffset + i)]);
                }
                // ClipRect holds two corners, while the stored rectangle holds a corner and a
                // size: (10, 20, 110, 70) becomes (10, 20, 100, 50).
                const ImVec4 c = command.ClipRect;
                commands.push_back(
                    {first, static_cast<int>(command.ElemCount), {c.x, c.y, c.z - c.x, c.w - c.y}});
            }
        }
    }
};

// When an overlay already runs it is returned as it is, and the order passed in is ignored.
DebugOverlay& DebugOverlay::Start(int overlayOrder) {
    if (g_current != nullptr) {
        return *g_current;
    }
    return core::Engine::Current().AddSystem<DebugOverlay>(overlayOrder);
}

DebugOverlay* DebugOverlay::Current() {
    return g_current;
}

DebugOverlay::DebugOverlay(int overlayOrder) : _impl(std::make_unique<Impl>()) {
    _impl->overlayOrder = overlayOrder;
    _impl->context = ImGui::CreateContext();
    ImGui::SetCurrentContext(_impl->context);
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr; // nothing written next to the game
    io.LogFilename = nullptr;
    ImGui::StyleColorsDark();

    unsigned char* pixels = nullptr;
    int width = 0;
    int height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // The pixels belong to ImGui's atlas, so they are copied into a vector, four bytes for each.
    // Widening to size_t first keeps the product from overflowing an int.
    _impl->font = render::Texture::Create(
        width, height, std::vector<uint8_t>(pixels, pixels + static_cast<size_t>(width) * height * 4),
        "debug-font");

    // Without a render system there is no window and nothing is painted, yet panels still run and
    // their vertices are still counted.
    if (render::RenderSystem* render = render::RenderSystem::Current()) {
        _impl->window = static_cast<SDL_Window*>(render->Device().NativeWindow());
        _impl->overlay = render->AddOverlay(
            [impl = _impl.get()](render::RenderContext& context) { impl->Paint(context); }, overlayOrder);
    }
    if (_impl->window != nullptr) {
        _impl->backend = ImGui_ImplSDL2_InitForSDLRenderer(_impl->window);
        runtime::EventPump::SetRawEventHook([context = _impl->context](const void* event) {
            ImGui::SetCurrentContext(context);
            ImGui_ImplSDL2_ProcessEvent(static_cast<const SDL_Event*>(event));
            const ImGuiIO& state = ImGui::GetIO();
            const auto type = static_cast<const SDL_Event*>(event)->type;
            const bool pointer =
                type == SDL_MOUSEBUTTONDOWN || type == SDL_MOUSEBUTTONUP || type == SDL_MOUSEWHEEL;
            const bool keys = type == SDL_KEYDOWN || type == SDL_KEYUP || type == SDL_TEXTINPUT;
            // True claims the event for the overlay. Keys are claimed only while a text field is
            // being edited, so the game's keys keep working when a panel is merely open. Mouse
            // movement is passed to ImGui but never claimed.
            return (pointer && state.WantCaptureMouse) || (keys && state.WantTextInput);
        });
    }
    g_current = this;
}

DebugOverlay::~DebugOverlay() {
    // Leaves the pointer alone if another overlay has taken the place since.
    if (g_current == this) {
        g_current = nullptr;
    }
    // The paint callback and the event hook use Impl and the context, so both are detached before
    // either goes away. The backend is shut down next, while its context still exists and is
    // current.
    _impl->overlay.Disconnect();
    if (_impl->window != nullptr) {
        runtime::EventPump::SetRawEventHook(nullptr);
    }
    ImGui::SetCurrentContext(_impl->context);
    if (_impl->backend) {
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(_impl->context);
}

core::Connection DebugOverlay::AddPanel(Panel panel) {
    const uint64_t id = _impl->nextId++;
    _impl->panels->push_back({id, std::make_shared<Panel>(std::move(panel))});
    // The entry is found by its id, since positions shift when other panels are removed and ids
    // are not reused. The connection holds the list weakly and so does not keep it alive.
    return core::Connection(std::weak_ptr<void>(_impl->panels), id, [](void* state, uint64_t which) {
        std::erase_if(*static_cast<std::vector<Impl::Entry>*>(state),
                      [which](const Impl::Entry& e) { return e.id == which; });
    });
}

bool DebugOverlay::WantsPointer() const {
    ImGui::SetCurrentContext(_impl->context);
    return ImGui::GetIO().WantCaptureMouse;
}

int DebugOverlay::LastVertexCount() const {
    return _impl->lastVertices;
}

void DebugOverlay::AfterUpdate() {
    ImGui::SetCurrentContext(_impl->context);
    ImGuiIO& io = ImGui::GetIO();
    // ImGui requires a time step above 0, so a frame with no elapsed time counts as 0.0001 s.
    io.DeltaTime = std::max(1e-4f, static_cast<float>(core::Time::UnscaledDeltaTime()));
    if (_impl->backend) {
        ImGui_ImplSDL2_NewFrame();
        if (render::RenderSystem* render = render::RenderSystem::Current()) {
            // The frame is drawn at its own pixel size, which can differ from the window's points.
            int w = 0;
            int h = 0;
            SDL_GetWindowSize(_impl->window, &w, &h);
            // Must follow the backend's NewFrame, which writes the window's own size and pointer
            // position here.
            io.DisplaySize = {static_cast<float>(render->Width()), static_cast<float>(render->Height())};
            // ImGui marks a missing pointer with a huge negative position, which must not be
            // scaled. The size tests prevent a division by zero.
            if (w > 0 && h > 0 && io.MousePos.x > -1e30f) {
                io.DisplayFramebufferScale = {1.0f, 1.0f};
                const float sx = static_cast<float>(render->Width()) / static_cast<float>(w);
                const float sy = static_cast<float>(render->Height()) / static_cast<float>(h);
                // With a window of 1280x720 points and a frame of 2560x1440 pixels, a pointer at
                // (100, 50) becomes (200, 100) and so matches the widgets as drawn.
                io.MousePos = {io.MousePos.x * sx, io.MousePos.y * sy};
            }
        }
    } else {
        const render::RenderSystem* render = render::RenderSystem::Current();
        io.DisplaySize = render != nullptr ? ImVec2(static_cast<float>(render->Width()),
                                                    static_cast<float>(render->Height()))
                                           : ImVec2(HeadlessWidth, HeadlessHeight);
        // No backend feeds ImGui here, so position and the first button are polled from the
        // engine's input each frame.
        const math::Vector2 pointer = input::Input::PointerPosition();
        io.MousePos = {pointer.x, pointer.y};
        io.MouseDown[0] = input::Input::PointerHeld();
    }
    ImGui::NewFrame();
    // A copy: a panel may add or remove panels while drawing.
    const std::vector<Impl::Entry> panels = *_impl->panels;
    // The copied entries share ownership of the functions, so a panel can disconnect itself and
    // still run to its end. A panel removed by an earlier one draws once more this frame; one
    // added now first draws in the next.
    for (const Impl::Entry& entry : panels) {
        (*entry.panel)();
    }
    ImGui::Render();
    _impl->Capture(ImGui::GetDrawData());
}

} // namespace engine::debug
