#pragma once
// Sits beside a component of type T and turns what it does into analytics events. A failure to send
// is logged and the event lost: analytics never stop the game.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/analytics/AnalyticsManager.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

template <class T> class AnalyticsObserver : public engine::core::Component {
public:
    T* observable = nullptr;

    void LogEvent(const std::string& eventName, const AnalyticsParameters& parameters) {
        try {
            if (AnalyticsManager* manager = AnalyticsManager::I()) {
                manager->LogEvent(eventName, parameters);
            }
        } catch (const std::exception& failure) {
            engine::core::Log::Error("Analytics event \"" + eventName + "\" was not sent: " + failure.what());
        }
    }
    void LogEvent(const std::string& eventName,
                  std::initializer_list<std::pair<const std::string, AnalyticsValue>> parameters) {
        LogEvent(eventName, AnalyticsParameters(parameters));
    }

protected:
    void Start() override { observable = GetGameObject().template GetComponent<T>(); }
};
