#pragma once
// Reports each opening of the shop window and where it was opened from.

#include "engine/core/Connection.h"
#include "game/analytics/AnalyticsObserver.h"
#include "game/presentation/shop/ShopMenuUIController.h"

class ShopAnalyticsObserver final : public AnalyticsObserver<ShopMenuUIController> {
protected:
    void Start() override;

private:
    engine::core::ScopedConnection _opened;
};
