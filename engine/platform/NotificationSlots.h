#pragma once
// What every notification service agrees on: a channel or a notification whose id is already there is
// replaced in place, and a notification without an id gets the next one no scheduled entry holds.

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace engine::platform::notification_slots {

// Replaces the item whose `key` matches, else appends. True when an item was replaced.
template <class Item, class Key> bool Upsert(std::vector<Item>& items, Item item, Key key) {
    auto same =
        std::find_if(items.begin(), items.end(), [&](const Item& other) { return key(other) == key(item); });
    if (same != items.end()) {
        *same = std::move(item);
        return true;
    }
    items.push_back(std::move(item));
    return false;
}

// `wanted` when given; otherwise `nextId` moved past every id `taken` reports.
template <class Taken> int PickId(const std::optional<int>& wanted, int& nextId, Taken taken) {
    if (wanted) {
        return *wanted;
    }
    while (taken(nextId)) {
        ++nextId;
    }
    return nextId++;
}

} // namespace engine::platform::notification_slots
