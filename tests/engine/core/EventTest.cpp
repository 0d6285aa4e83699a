/*
 * Checks how an event calls, orders and drops its handlers, above all when subscriptions change
 * while it is being raised. Handlers are either a method of a Listener or a lambda that writes to
 * locals of the test, so after a raise the test compares what was recorded with what it expects. A
 * handler is removed by owner and method, by owner alone, or through the Connection that Subscribe
 * returned. Lambdas capture locals by reference, so those locals have to live as long as the event
 * may still be raised.
 */
#include "engine/core/Event.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using engine::core::Connection;
using engine::core::Event;
using engine::core::ScopedConnection;

namespace {

// Keeps each value it was called with, so a test can see the number and the order of calls as well
// as their arguments.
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

    // One call takes off a single matching entry, not both, so the raise with 2 still reaches the
    // listener once.
    EXPECT_TRUE(changed.Unsubscribe(&listener, &Listener::OnValue));
    changed(2);
    EXPECT_EQ(listener.seen, (std::vector<int>{1, 1, 2}));

    EXPECT_TRUE(changed.Unsubscribe(&listener, &Listener::OnValue));
    // The result tells whether an entry was found; with both gone it is false and nothing changes.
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
    // The returned Connection is thrown away here, and the handler stays subscribed: letting go of
    // a plain Connection does not disconnect it.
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
    // Both connections are declared before the first Subscribe because that handler captures them
    // by reference, and they are filled in before the first raise reads them.
    Connection self;
    Connection later;
    self = raised.Subscribe([&] {
        order += 'a';
        self.Disconnect();
        // Still uses a capture after the handler has disconnected itself, so the event has to keep
        // a running handler alive until it returns.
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
                // The handlers added here wait for the next raise: added is 0 after the first and
                // 64 after the second, where once keeps another 64 from joining.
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
            // Disconnects at the end of the inner block, so the raise after it leaves calls at 1.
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
            // The nested raise runs to its end before the outer one goes on; noting depth first
            // gives 0, 1, 2.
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
    // The owner's two entries lie on both sides of b's, so b has to survive a removal before and
    // after it.
    raised.Subscribe(&a, &Listener::OnValue);
    raised.UnsubscribeAll(&a);
    raised(5);
    EXPECT_TRUE(a.seen.empty());
    EXPECT_EQ(b.seen, (std::vector<int>{5}));
}

TEST(Event, ManyLeavingInAnyOrderKeepTheRestInOrderAndLetTheirCapturesGoAtOnce) {
    // A level's teardown: a thousand subscribers leave one by one in no particular order, while
    // others join and the event is raised now and then.
    Event<> raised;
    std::vector<int> order;    // who ran in the last raise
    std::vector<int> expected; // who is subscribed, in subscription order
    // A thousand join at the start and at most a hundred later, numbered 1000 to 1099.
    std::vector<Connection> connections(1100);
    std::vector<std::weak_ptr<int>> captures(1100);
    const auto join = [&](int who) {
        // Once join returns, the subscribed handler holds the only strong reference, so the weak
        // one expires exactly when the event destroys that handler.
        auto capture = std::make_shared<int>(who);
        captures[who] = capture;
        connections[who] = raised.Subscribe([&order, capture] { order.push_back(*capture); });
        expected.push_back(who);
    };
    for (int who = 0; who < 1000; ++who) {
        join(who);
    }
    // A fixed seed gives the same order of leaving on every run.
    uint32_t random = 22;
    int next = 1000;
    while (!expected.empty()) {
        random = random * 1664525U + 1013904223U;
        // The low bits of such a generator repeat after short periods, so they are shifted out.
        // The loop condition keeps the divisor above zero.
        const size_t at = (random >> 8U) % expected.size();
        const int who = expected[at];
        connections[who].Disconnect();
        expected.erase(expected.begin() + static_cast<std::ptrdiff_t>(at));
        EXPECT_TRUE(captures[who].expired()) << who;
        ASSERT_EQ(raised.Count(), expected.size());
        // First true with 960 left. A join makes that 961 and the next leaver brings it back to
        // 960, so joins and leaves alternate here until the hundred are used up; then it is true
        // at 920, 880 and so on down to the empty event.
        if (expected.size() % 40 == 0) {
            if (next < 1100) {
                join(next++);
            }
            order.clear();
            raised();
            ASSERT_EQ(order, expected) << expected.size() << " left";
        }
    }
}
