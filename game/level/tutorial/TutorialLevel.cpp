/*
 * Fills the level on preload, but holds its enemies back.
 */
#include "game/level/tutorial/TutorialLevel.h"

#include "game/level/contents/SpawnManager.h"

void TutorialLevel::PreloadLevel() {
    if (SpawnManager* spawn = GetSpawnManager()) {
        spawn->Spawn(false);
    }
}
