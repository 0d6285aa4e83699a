/*
 * Draws one frame at a time: clears the device, draws the world's renderers back to front through
 * the main camera, then runs the registered overlays on top. Render does this only while drawing
 * is switched on, whereas DrawFrame always does. Overlays live in a shared list whose connections
 * can outlive the system. EndFrame does the cleanup of text and textures whether or not a frame
 * was drawn.
 */
#include "engine/render/RenderSystem.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ImageFile.h"
#include "engine/render/RenderError.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteIndex.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine::render {

// While drawing is true, entries is neither grown nor shrunk: additions wait in arrivals and
// removals only clear alive, so the walk's references stay valid. Settle applies both afterwards.
struct RenderSystem::OverlayList {
    struct Entry {
        uint64_t id;
        int order;
        Overlay draw;
        bool alive;
    };
    std::vector<Entry> entries;  // sorted by order, then by arrival
    std::vector<Entry> arrivals; // added while drawing; inserted once the walk is over
    uint64_t nextId = 1;
    bool drawing = false;

    void Insert(Entry entry) {
        // The upper bound lies past every equal order, so adding order 0 to 0, 0, 5 inserts at
        // index 2, behind the older zeros.
        auto at = std::upper_bound(entries.begin(), entries.end(), entry.order,
                                   [](int value, const Entry& other) { return value < other.order; });
        entries.insert(at, std::move(entry));
    }

    void Settle() {
        std::erase_if(entries, [](const Entry& entry) { return !entry.alive; });
        // An overlay added and disconnected within the same walk is dropped here without ever
        // being drawn.
        for (auto& entry : std::exchange(arrivals, {})) {
            if (entry.alive) {
                Insert(std::move(entry));
            }
        }
    }

    // Called through a Connection with the list as an untyped pointer. An id that is no longer
    // present changes nothing.
    static void Remove(void* raw, uint64_t id) {
        auto& list = *static_cast<OverlayList*>(raw);
        for (auto* group : {&list.entries, &list.arrivals}) {
            for (auto& entry : *group) {
                if (entry.id == id) {
                    entry.alive = false;
                }
            }
        }
        if (!list.drawing) {
            list.Settle();
        }
    }
};

namespace {

// The world the frame shows, widened by a unit so that rounding cannot leave out what it touches.
math::Rect ViewInWorld(const Camera& camera, int width, int height) {
    const math::Vector2Int origin = camera.DrawnOrigin();
    const float scale = camera.PixelsPerUnit();
    // World y grows upwards and screen y downwards, so the frame's lower edge gives the smallest
    // world y. For 800x600 pixels, origin (400, 300) and scale 100, the view spans -4..4 by -3..3,
    // and the margin makes the result {-5, -4, 10, 8}.
    const float left = static_cast<float>(-origin.x) / scale;
    const float right = static_cast<float>(width - origin.x) / scale;
    const float bottom = static_cast<float>(origin.y - height) / scale;
    const float top = static_cast<float>(origin.y) / scale;
    constexpr float kMargin = 1.0f;
    return {left - kMargin, bottom - kMargin, right - left + 2.0f * kMargin, top - bottom + 2.0f * kMargin};
}

} // namespace

RenderSystem::RenderSystem(std::unique_ptr<RenderDevice> device)
    : _device(std::move(device)), _overlays(std::make_shared<OverlayList>()) {
    // The parameter has already been moved from, so the member is tested, before the context takes
    // a reference to it.
    if (_device == nullptr) {
        throw RenderError("The render system needs a device.");
    }
    _context = std::make_unique<RenderContext>(*_device);
}

// Defined here because destroying the index needs the complete SpriteIndex type, which the header
// only declares.
RenderSystem::~RenderSystem() = default;

RenderSystem* RenderSystem::Current() {
    core::Engine* engine = core::Engine::CurrentOrNull();
    return engine != nullptr ? engine->GetSystem<RenderSystem>() : nullptr;
}

core::Connection RenderSystem::AddOverlay(Overlay draw, int order) {
    const uint64_t id = _overlays->nextId++;
    OverlayList::Entry entry{id, order, std::move(draw), true};
    if (_overlays->drawing) {
        _overlays->arrivals.push_back(std::move(entry));
    } else {
        _overlays->Insert(std::move(entry));
    }
    // The connection holds the list weakly, so it doesn't keep the list alive.
    return core::Connection(std::weak_ptr<void>(std::static_pointer_cast<void>(_overlays)), id,
                            &OverlayList::Remove);
}

// Counts waiting arrivals too, but not overlays already disconnected and still to be erased.
size_t RenderSystem::OverlayCount() const {
    const auto alive = [](const OverlayList::Entry& entry) { return entry.alive; };
    return static_cast<size_t>(std::count_if(_overlays->entries.begin(), _overlays->entries.end(), alive) +
                               std::count_if(_overlays->arrivals.begin(), _overlays->arrivals.end(), alive));
}

void RenderSystem::Render() {
    if (_drawing) {
        DrawFrame();
    }
}

void RenderSystem::DrawFrame() {
    Camera* camera = Camera::Main();
    _device->BeginFrame(camera != nullptr ? camera->BackgroundColor() : math::Color::Black());
    _lastDrawCount = 0;
    _lastDrawn.clear();
    if (camera != nullptr) {
        _device->SetViewOrigin(camera->DrawnOrigin());
        std::vector<Renderer*> everyRenderer;
        const std::vector<Renderer*>* renderers = &everyRenderer;
        if (_indexed) {
            if (_index == nullptr) {
                _index = std::make_unique<SpriteIndex>();
            }
            renderers = &_index->Candidates(ViewInWorld(*camera, Width(), Height()));
        } else {
            everyRenderer = core::Engine::Current().FindObjectsOfType<Renderer>();
        }
        struct Item {
            Renderer* renderer;
            float y;
        };
        std::vector<Item> items;
        for (Renderer* renderer : *renderers) {
            // The index only proposes candidates, so both paths go through the same tests.
            if (!renderer->IsDestroyed() && renderer->IsActiveAndEnabled() &&
                renderer->MayDraw(*_context, *camera)) {
                items.push_back({renderer, renderer->GetTransform().Position().y});
            }
        }
        // Lower orders come first, then larger y: (order 0, y 2), (1, 9), (0, 5) draws as (0, 5),
        // (0, 2), (1, 9). A stable sort keeps full ties in the order they were gathered.
        std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
            if (a.renderer->sortingOrder != b.renderer->sortingOrder) {
                return a.renderer->sortingOrder < b.renderer->sortingOrder;
            }
            return a.y > b.y;
        });
        for (const Item& item : items) {
            item.renderer->Draw(*_context, *camera);
            _lastDrawn.push_back(item.renderer);
        }
        _lastDrawCount = items.size();
    }

    DrawOverlays();
    ++_framesDrawn;
}

void RenderSystem::DrawOverlays() {
    // An overlay may add or remove overlays (or throw): the walk must survive all three.
    struct Walk {
        OverlayList& list;
        explicit Walk(OverlayList& overlays) : list(overlays) { list.drawing = true; }
        ~Walk() {
            list.drawing = false;
            list.Settle();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
    };
    // Declared before the walk, so the list is still alive when the walk's destructor settles it.
    std::shared_ptr<OverlayList> overlays = _overlays;
    Walk walk(*overlays);
    for (auto& entry : overlays->entries) {
        // An overlay disconnected by an earlier one is skipped in this same frame.
        if (entry.alive) {
            Overlay draw = entry.draw; // the overlay may disconnect itself while running
            draw(*_context);
        }
    }
}

void RenderSystem::EndFrame() {
    _context->Texts().EndFrame();
    _device->ReleaseUnusedTextures();
}

bool RenderSystem::SaveScreenshot(const std::filesystem::path& file) {
    if (_framesDrawn == 0) {
        core::Log::Error("No frame drawn yet; screenshot " + file.string() + " not written.");
        return false;
    }
    try {
        // Reads the device's current frame, so call this before Present. Only RenderError becomes
        // a false result; other exceptions pass through.
        ImageFile::SavePng(file, _device->ReadPixels());
    } catch (const RenderError& error) {
        core::Log::Error(error.what());
        return false;
    }
    return true;
}

} // namespace engine::render
