#include "engine/core/Event.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

using engine::core::Connection;
using engine::core::Event;
using engine::core::ScopedConnection;

namespace {

struct Listener {
    std::vector<int> seen;
    void OnValue(int value) { seen.push_back(value); }
};

} // namespace

TEST(Event, HandlerAddedTwiceRunsTwiceAndRemovedOnceRunsOnce) {
    Event<int> changed;
    Listener listener;
    changed.Subscribe(&listener, &Listener::OnValue);
    changed.Subscribe(&listener, &Listener::OnValue);
    changed(1);
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 1}));

    EXPECT_TRUE(changed.Unsubscribe(&listener, &Listener::OnValue));
    changed(2);
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 1, 2}));

    EXPECT_TRUE(changed.Unsubscribe(&listener, &Listener::OnValue));
    EXPECT_FALSE(changed.Unsubscribe(&listener, &Listener::OnValue));
    changed(3);
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 1, 2}));
}

TEST(Event, HandlersRunInSubscriptionOrder) {
    Event<> raised;
    std::string order;
    raised.Subscribe([&] { order += 'a'; });
    raised.Subscribe([&] { order += 'b'; });
    raised.Subscribe([&] { order += 'c'; });
    raised();
    EXPECT_EQ(order, "abc");
}

TEST(Event, ConnectionTakesOffExactlyItsOwnSubscription) {
    Event<> raised;
    int first = 0;
    int second = 0;
    Connection a = raised.Subscribe([&] { ++first; });
    raised.Subscribe([&] { ++second; });
    a.Disconnect();
    a.Disconnect(); // twice is harmless
    raised();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(raised.Count(), 1u);
}

TEST(Event, HandlerMayUnsubscribeItselfAndOthersWhileRaised) {
    Event<> raised;
    std::string order;
    Connection self;
    Connection later;
    self = raised.Subscribe([&] {
        order += 'a';
        self.Disconnect();
        later.Disconnect();
    });
    raised.Subscribe([&] { order += 'b'; });
    later = raised.Subscribe([&] { order += 'c'; });
    raised();
    raised();
    // A handler removed during a raise is not called again, not even in that raise.
    EXPECT_EQ(order, "abb");
}

TEST(Event, HandlerAddedDuringRaiseRunsFromTheNextRaise) {
    Event<> raised;
    int added = 0;
    bool once = false;
    raised.Subscribe([&] {
        if (!once) {
            once = true;
            // Enough subscriptions to move the storage while the raise walks it.
            for (int i = 0; i < 64; ++i) {
                raised.Subscribe([&] { ++added; });
            }
        }
    });
    raised();
    EXPECT_EQ(added, 0);
    raised();
    EXPECT_EQ(added, 64);
}

TEST(Event, ScopedConnectionAndDeadEventAreSafe) {
    int calls = 0;
    Connection outlives;
    {
        Event<> raised;
        {
            ScopedConnection scoped = raised.Subscribe([&] { ++calls; });
            raised();
        }
        raised();
        outlives = raised.Subscribe([&] { ++calls; });
    }
    outlives.Disconnect(); // the event is gone; nothing to do, nothing to crash
    EXPECT_EQ(calls, 1);
}

TEST(Event, RaiseFromInsideAHandlerOfTheSameEvent) {
    Event<int> raised;
    std::vector<int> seen;
    raised.Subscribe([&](int depth) {
        seen.push_back(depth);
        if (depth < 2) {
            raised(depth + 1);
        }
    });
    raised(0);
    EXPECT_EQ(seen, (std::vector<int>{0, 1, 2}));
}

TEST(Event, UnsubscribeAllByOwner) {
    Event<int> raised;
    Listener a;
    Listener b;
    raised.Subscribe(&a, &Listener::OnValue);
    raised.Subscribe(&b, &Listener::OnValue);
    raised.Subscribe(&a, &Listener::OnValue);
    raised.UnsubscribeAll(&a);
    raised(5);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(b.seen, (std::vector<int>{5}));
}
