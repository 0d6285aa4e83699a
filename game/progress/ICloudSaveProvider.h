#pragma once
// What the save manager needs of the account's cloud backend beyond ISaveProvider: opening the
// account's save only to look whether it exists, creating nothing.

#include "engine/async/Task.h"
#include "game/progress/ISaveProvider.h"

class ICloudSaveProvider : public ISaveProvider {
public:
    virtual engine::async::Task<> InitForCheck() = 0;
};
