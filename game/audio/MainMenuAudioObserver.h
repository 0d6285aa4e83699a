#pragma once
// The main menu's music and its cues: the world map sliding, a world shown, a lock gone; the music
// stops when the menu goes.

#include "game/audio/AudioObserver.h"
#include "game/presentation/menu/MainMenuUIManager.h"

class MainMenuAudioObserver final : public AudioObserver<MainMenuUIManager> {
public:
    int currentWorld = -1;

protected:
    void StartObserving() override;
    void OnDestroy() override;

private:
    void WorldChanged(int world);
};
