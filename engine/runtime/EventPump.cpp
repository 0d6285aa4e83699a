/*
 * Drains SDL's queue and splits what it finds between the game's input and the application's
 * lifecycle. Poll offers each event to the raw hook, feeds it to the translator unless the hook
 * took it, and separately runs it through Translate and Handle for quits and background changes.
 * ConnectInput creates the translator, so until it is called only the hook and the lifecycle see
 * events. Post goes the other way, queuing an SDL event that a later Translate turns back into the
 * same SystemEvent.
 */
#include "engine/runtime/EventPump.h"

#include "engine/assets/ContentPaths.h"
#include "engine/core/Log.h"
#include "engine/input/InputSystem.h"
#include "engine/input/SdlInputTranslator.h"

#include <SDL.h>
#include <filesystem>
#include <optional>
#include <string>

namespace engine::runtime {
namespace {

// Reduces SDL's window and application events to the few the lifecycle knows; nullopt means the
// event is of no concern to it. A hidden window counts as minimised and a shown one as restored.
std::optional<SystemEvent> Translate(const SDL_Event& event) {
    switch (event.type) {
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
        return SystemEvent::Quit;
    case SDL_APP_WILLENTERBACKGROUND:
        return SystemEvent::Minimised;
    case SDL_APP_DIDENTERFOREGROUND:
        return SystemEvent::Restored;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
            return SystemEvent::Quit;
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            return SystemEvent::Minimised;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_SHOWN:
            return SystemEvent::Restored;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            return SystemEvent::FocusLost;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            return SystemEvent::FocusGained;
        default:
            return std::nullopt;
        }
    default:
        return std::nullopt;
    }
}

} // namespace

EventPump::EventPump(platform::ApplicationLifecycle& lifecycle) : _lifecycle(lifecycle) {
    // The loop watches Ctrl+C itself (InterruptSignal); SDL's own handler would race it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The hint above has to come first, since SDL reads it while this subsystem starts. A failure
    // is logged and construction goes on.
    if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
        core::Log::Error(std::string("Could not start the event queue: ") + SDL_GetError());
    }
}

EventPump::~EventPump() {
    // Members are destroyed after this body, so the translator is dropped by hand while SDL's
    // events are still running.
    _translator.reset();
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

// A second call redirects input to another system but keeps the translator, so the `source` of the
// first call decides which pads are heard.
void EventPump::ConnectInput(input::InputSystem& system, Source source) {
    _input = &system;
    if (_translator == nullptr) {
        _translator = std::make_unique<input::SdlInputTranslator>(
            source == Source::Player ? input::SdlInputTranslator::Pads::All
                                     : input::SdlInputTranslator::Pads::VirtualOnly);
        const std::filesystem::path mappings =
            assets::ContentPaths::Root() / "input" / "gamecontrollerdb.txt";
        const int added = _translator->LoadMappings(mappings.string());
        if (added > 0) {
            core::Log::Info("Pad mappings from content: " + std::to_string(added));
        }
    }
    // The frame size may have been set before there was a translator; the stored one is passed on
    // now, 0x0 if none was given.
    _translator->SetFrameSize(_frameWidth, _frameHeight);
    input::SdlInputTranslator* translator = _translator.get();
    system.SetRumbler(
        [translator](float strength, double seconds) { translator->Rumble(strength, seconds); });
}

void EventPump::SetFrameSize(int widthPixels, int heightPixels) {
    _frameWidth = widthPixels;
    _frameHeight = heightPixels;
    if (_translator != nullptr) {
        _translator->SetFrameSize(widthPixels, heightPixels);
    }
}

// Needs `_translator`, which Poll checks. A 1280x720-point window drawing a 2560x1440 frame gives
// a scale of 2 on both axes. With no focused window, or a size still at 0, the last scale stays.
void EventPump::FollowPointScale() {
    // The window may have moved to a screen of another density; the frame size says what it draws.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (window == nullptr) {
        window = SDL_GetMouseFocus();
    }
    int width = 0;
    int height = 0;
    if (window != nullptr) {
        SDL_GetWindowSize(window, &width, &height);
    }
    if (width > 0 && height > 0 && _frameWidth > 0 && _frameHeight > 0) {
        _translator->SetPointScale(static_cast<float>(_frameWidth) / static_cast<float>(width),
                                   static_cast<float>(_frameHeight) / static_cast<float>(height));
    }
}

// One hook for the whole process, created on first use, so it can be set before a pump exists.
EventPump::RawEventHook& EventPump::RawHook() {
    static RawEventHook hook;
    return hook;
}

void EventPump::SetRawEventHook(RawEventHook hook) {
    RawHook() = std::move(hook);
}

bool EventPump::Poll() {
    if (_translator != nullptr) {
        // Done before the queue is read, so this frame's pointer events are fed with the current
        // scale.
        FollowPointScale();
    }
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        // An empty std::function throws when called, hence the test first.
        const bool taken = RawHook() && RawHook()(&event);
        if (!taken && _translator != nullptr && _input != nullptr) {
            _translator->Feed(event, *_input);
        }
        if (const auto systemEvent = Translate(event)) {
            Handle(*systemEvent);
        }
    }
    // A quit doesn't stop the loop above: the queue is still emptied. Nothing resets `_quit`, so
    // later calls return false too.
    return !_quit;
}

void EventPump::Handle(SystemEvent event) {
    switch (event) {
    case SystemEvent::Quit:
        _quit = true;
        _lifecycle.NotifyQuit();
        break;
    case SystemEvent::Minimised:
    // Minimising a focused window can bring both events, so NotifyBackground may be called twice
    // in a row; no filtering happens here.
    case SystemEvent::FocusLost:
        _lifecycle.NotifyBackground();
        break;
    case SystemEvent::Restored:
    case SystemEvent::FocusGained:
        _lifecycle.NotifyForeground();
        break;
    }
}

void EventPump::Post(SystemEvent event) {
    SDL_Event sdlEvent{};
    // The default for the window cases; Quit replaces it. The type must match what Translate
    // expects, or the posted event would be ignored.
    sdlEvent.type = SDL_WINDOWEVENT;
    switch (event) {
    case SystemEvent::Quit:
        sdlEvent.type = SDL_QUIT;
        break;
    case SystemEvent::Minimised:
        sdlEvent.window.event = SDL_WINDOWEVENT_MINIMIZED;
        break;
    case SystemEvent::Restored:
        sdlEvent.window.event = SDL_WINDOWEVENT_RESTORED;
        break;
    case SystemEvent::FocusLost:
        sdlEvent.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        break;
    case SystemEvent::FocusGained:
        sdlEvent.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
        break;
    }
    sdlEvent.common.timestamp = SDL_GetTicks();
    // A result of 0 means an event filter dropped the event, which isn't logged; only a negative
    // one is an error.
    if (SDL_PushEvent(&sdlEvent) < 0) {
        core::Log::Error(std::string("Could not post an event: ") + SDL_GetError());
    }
}

} // namespace engine::runtime
