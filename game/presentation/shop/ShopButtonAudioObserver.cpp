/*
 * Posts a buy or error sound for each free-tries click, chosen by the button's `interactable`
 * flag.
 */
#include "game/presentation/shop/ShopButtonAudioObserver.h"

void ShopButtonAudioObserver::StartObserving() {
    if (observable != nullptr) {
        connections += observable->Clicked.Subscribe(
            [this] { PostEvent(observable->interactable ? Events().uiShopBuy : Events().uiShopError); });
    }
}
