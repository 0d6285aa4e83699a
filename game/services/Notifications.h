#pragma once
// The thin layer over the device's local notifications: one channel for the whole game, made by Init.

#include "engine/platform/IClock.h"

#include <optional>
#include <string>

class Notifications final {
public:
    static constexpr const char* ChannelId = "snoutrun_channel";
    static constexpr const char* ChannelName = "Main Bristle Dash channel";
    static constexpr int ChannelImportance = 3;
    static constexpr const char* ChannelDescription = "Generic notifications";

    // Makes the notification manager, which registers the channel.
    static void Init();
    static bool Initialized() { return _initialized; }
    static void SendNotification(const std::string& title, const std::string& text,
                                 engine::platform::IClock::TimePoint fireTime, std::optional<int> id = {});
    static void CancelNotifications();

    // A fresh run: no manager until the next Init.
    static void ResetForTests() { _initialized = false; }

private:
    static inline bool _initialized = false;
};
