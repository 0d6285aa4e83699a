#pragma once
// Empties the system's event queue once a frame. Closing the window and the system's quit end the run;
// minimising or losing focus sends the application to the background and restoring or regaining focus
// brings it back (ApplicationLifecycle hears each change once); keys, pads and pointers go to input.

#include "engine/platform/ApplicationLifecycle.h"
#include "engine/runtime/SystemEvent.h"

#include <functional>
#include <memory>

namespace engine::input {
class InputSystem;
class SdlInputTranslator;
} // namespace engine::input

namespace engine::runtime {

class EventPump final {
public:
    // Starts the system's event queue, which needs no display.
    explicit EventPump(platform::ApplicationLifecycle& lifecycle);
    ~EventPump();
    EventPump(const EventPump&) = delete;
    EventPump& operator=(const EventPump&) = delete;

    // From now on the player's keys, pads and pointers reach `system`, and its rumbles reach the pads.
    // Headless runs connect only the virtual pads their scripts attach, so a pad plugged into the
    // machine can't change a scripted run.
    enum class Source { Player, VirtualPadsOnly };
    void ConnectInput(input::InputSystem& system, Source source = Source::Player);
    // The drawn frame's size in pixels, which pointer positions are given in.
    void SetFrameSize(int widthPixels, int heightPixels);

    // Handles every waiting event. False once a quit has arrived.
    bool Poll();
    bool QuitReceived() const { return _quit; }

    // Queues an event as the window or the system would send it (a menu's Quit button, tests).
    static void Post(SystemEvent event);

    // Sees each system event (an SDL_Event) before the game's input does; true keeps it from the game's
    // input (the debug panel typing or clicking). Window and quit events are handled either way.
    using RawEventHook = std::function<bool(const void* systemEvent)>;
    static void SetRawEventHook(RawEventHook hook);

private:
    static RawEventHook& RawHook();
    void Handle(SystemEvent event);

    void FollowPointScale();

    platform::ApplicationLifecycle& _lifecycle;
    input::InputSystem* _input = nullptr;
    std::unique_ptr<input::SdlInputTranslator> _translator;
    int _frameWidth = 0;
    int _frameHeight = 0;
    bool _quit = false;
};

} // namespace engine::runtime
