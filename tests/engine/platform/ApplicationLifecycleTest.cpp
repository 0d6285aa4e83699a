/*
 * Plays reported window and quit changes into a lifecycle and checks what its listeners hear. Each
 * row of the table is a string of reports run against a fresh object, while a recorder subscribed
 * to the three events spells out the answers. Repeats are swallowed, and once a quit is told
 * nothing else is heard. The second test reports again from inside a handler, then resets the same
 * object.
 */
#include "engine/platform/ApplicationLifecycle.h"

#include <gtest/gtest.h>
#include <string>

using engine::platform::ApplicationLifecycle;

namespace {

struct Recorder {
    std::string heard;
    // The handlers capture this, so the recorder has to stay at one address and outlive the last
    // report.
    explicit Recorder(ApplicationLifecycle& lifecycle) {
        lifecycle.WentToBackground.Subscribe([this] { heard += "B"; });
        lifecycle.CameBack.Subscribe([this] { heard += "F"; });
        lifecycle.Quitting.Subscribe([this] { heard += "Q"; });
    }
};

} // namespace

TEST(ApplicationLifecycle, EachChangeIsHeardOnce) {
    // Reports as the main loop makes them; what listeners hear.
    const struct {
        const char* reports;
        const char* heard;
        bool inBackground;
    } cases[] = {
        {"BF", "BF", false},     {"BBFF", "BF", false}, // minimised and focus lost are one move away
        {"F", "", false},                               // focus gained while already in front
        {"BQ", "BQ", true},                             // closed from the background: still told once
        {"QQ", "Q", false},                             // window closed and Ctrl+C
        {"QBF", "Q", false},                            // focus events while closing
        {"BFBF", "BFBF", false},
    };
    for (const auto& c : cases) {
        ApplicationLifecycle lifecycle;
        Recorder recorder(lifecycle);
        for (const char* report = c.reports; *report != '\0'; ++report) {
            switch (*report) {
            case 'B':
                lifecycle.NotifyBackground();
                break;
            case 'F':
                lifecycle.NotifyForeground();
                break;
            // Any letter but B or F counts as a quit, so a typo in a row would play as Q.
            default:
                lifecycle.NotifyQuit();
                break;
            }
        }
        EXPECT_EQ(recorder.heard, c.heard) << c.reports;
        EXPECT_EQ(lifecycle.IsInBackground(), c.inBackground) << c.reports;
    }
}

TEST(ApplicationLifecycle, AHandlerThatReportsAgainIsNotHeardTwice) {
    ApplicationLifecycle lifecycle;
    int backgrounds = 0;
    lifecycle.WentToBackground.Subscribe([&] {
        ++backgrounds;
        // The state must already have changed when listeners run; otherwise this nested report
        // would count as new and recurse without end.
        lifecycle.NotifyBackground();
    });
    lifecycle.NotifyBackground();
    EXPECT_EQ(backgrounds, 1);
    EXPECT_TRUE(lifecycle.IsInBackground());

    lifecycle.Reset();
    EXPECT_FALSE(lifecycle.IsInBackground());
    lifecycle.NotifyBackground();
    EXPECT_EQ(backgrounds, 2);
}
