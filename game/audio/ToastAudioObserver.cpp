/*
 * Posts a cue for each toast shown.
 */
#include "game/audio/ToastAudioObserver.h"

void ToastAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->NotificationShown.Subscribe([this](const Toast& toast) {
            // Every type other than Info gets uiPopupFalse.
            PostEvent(toast.type == Toast::Type::Info ? Events().uiPopupTrue : Events().uiPopupFalse);
        });
    }
}
