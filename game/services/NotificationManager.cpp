#include "game/services/NotificationManager.h"

void NotificationManager::Init() {
    _initialized = true;
}
