#pragma once
// The main menu's music and its cues: the world map sliding, a world shown, a lock gone; the music
// stops when the menu goes.

#include "engine/async/Routine.h"
#include "game/audio/AudioObserver.h"
#include "game/presentation/menu/MainMenuUIManager.h"

class MainMenuAudioObserver final : public AudioObserver<MainMenuUIManager> {
public:
    int currentWorld = -1;

protected:
    void StartObserving() override;
    void OnDestroy() override;

private:
    engine::async::Routine ObserveOnceTheSoundIsReady();
    void WorldChanged(int world);

    bool _started = false;
};
