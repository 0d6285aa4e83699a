// What the session timer runs at the fire time, shown through a desktop's notification service: a
// private session bus of its own (dbus-daemon) with a notification server on it that keeps what it got.
#include "engine/platform/DesktopNotificationService.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <gio/gio.h>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

using engine::platform::DesktopNotificationService;

namespace {

// One Notify call as the server received it, copied out of the message so that it outlives the
// call. The category is empty when the sender gave no such hint.
struct Shown {
    std::string app;
    std::string summary;
    std::string body;
    std::string category;
};

// GIO checks incoming calls against this description before passing them on. The argument types of
// Notify must therefore stay in step with the format string that unpacks them in OnCall.
constexpr const char* Introspection = R"(<node>
  <interface name="org.freedesktop.Notifications">
    <method name="GetCapabilities"><arg type="as" direction="out"/></method>
    <method name="GetServerInformation">
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
      <arg type="s" direction="out"/><arg type="s" direction="out"/>
    </method>
    <method name="Notify">
      <arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/>
    </method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
  </interface>
</node>)";

// The desktop's side: owns org.freedesktop.Notifications on the bus and answers on a thread of its
// own, since the game's call waits for the answer.
class NotificationServer {
public:
    explicit NotificationServer(std::string address) : _address(std::move(address)) {
        _thread = std::thread([this] { Run(); });
        std::unique_lock lock(_mutex);
        // Waits until Run has finished connecting and asking for the name, whether or not that
        // worked. By then the context and loop that the destructor needs are also set.
        _changed.wait(lock, [this] { return _ready; });
    }
    ~NotificationServer() {
        g_main_context_invoke(
            _context,
            [](gpointer loop) {
                g_main_loop_quit(static_cast<GMainLoop*>(loop));
                return G_SOURCE_REMOVE;
            },
            _loop);
        // Run goes on using the members after its loop ends, so they may be destroyed only once
        // the thread has finished.
        _thread.join();
    }
    NotificationServer(const NotificationServer&) = delete;
    NotificationServer& operator=(const NotificationServer&) = delete;

    // Read without the lock: the value is written before _ready is set under the mutex, and the
    // constructor has waited for that.
    bool Owned() const { return _owned; }
    // Returns a copy, so the caller can look through it while the server thread goes on adding.
    std::vector<Shown> Received() {
        std::lock_guard lock(_mutex);
        return _shown;
    }

private:
    // Runs on the server's thread for each method call. Every branch must complete the invocation
    // exactly once, or the caller would wait until its call times out.
    static void OnCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self) {
        auto* server = static_cast<NotificationServer*>(self);
        const std::string name = method;
        if (name == "GetCapabilities") {
            const gchar* caps[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(ssss)", "test-desktop", "tests", "1", "1.2"));
        } else if (name == "Notify") {
            const gchar* app = nullptr;
            const gchar* summary = nullptr;
            const gchar* body = nullptr;
            GVariant* hints = nullptr;
            // An ampersand borrows the string from the message, while the @ hands over a reference
            // to the hints that must be released. Null targets skip the values this test does not
            // compare: the replaced id, icon, actions and timeout.
            g_variant_get(parameters, "(&su&s&s&s^a&s@a{sv}i)", &app, nullptr, nullptr, &summary, &body,
                          nullptr, &hints, nullptr);
            const gchar* category = nullptr;
            // Leaves category null when the hint is missing or is not a string. Otherwise it
            // points into hints, which is why the release comes after the copy below.
            g_variant_lookup(hints, "category", "&s", &category);
            {
                std::lock_guard lock(server->_mutex);
                server->_shown.push_back({app, summary, body, category != nullptr ? category : ""});
            }
            g_variant_unref(hints);
            // The new entry is already in the list, so the first notification gets id 1 and never
            // 0. Reading the size needs no lock, as this thread alone changes the list.
            g_dbus_method_invocation_return_value(
                invocation, g_variant_new("(u)", static_cast<guint32>(server->_shown.size())));
        } else {
            // Of the methods described in the XML only CloseNotification is left, and it returns
            // no values.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    // The whole life of the server thread: connect, publish the object, claim the name, signal
    // readiness, serve calls until told to quit, then undo it all in reverse.
    void Run() {
        _context = g_main_context_new();
        // Must come before the object is registered, because GIO delivers its calls to the context
        // that is the thread's default at that moment.
        g_main_context_push_thread_default(_context);
        _loop = g_main_loop_new(_context, FALSE);
        GError* error = nullptr;
        // Opens a connection of its own rather than GIO's shared session connection, so the server
        // and the code under test are separate clients although they live in one process.
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            _address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(Introspection, nullptr);
        if (connection != nullptr) {
            static const GDBusInterfaceVTable vtable{OnCall, nullptr, nullptr, {}};
            g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                              node->interfaces[0], &vtable, this, nullptr, nullptr);
            // The name is requested only after the object is in place, so a client that finds the
            // name also finds something to answer it. With no reply within 5000 ms _owned stays
            // false.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                "RequestName", g_variant_new("(su)", "org.freedesktop.Notifications", 4u),
                G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, nullptr);
            if (reply != nullptr) {
                guint32 result = 0;
                g_variant_get(reply, "(u)", &result);
                _owned = result == 1; // the primary owner
                g_variant_unref(reply);
            }
        } else {
            g_error_free(error);
        }
        {
            // Set on failure too, since the constructor would otherwise wait for ever; the test
            // learns of the failure through Owned.
            std::lock_guard lock(_mutex);
            _ready = true;
        }
        _changed.notify_all();
        // Runs even without a connection, so the destructor has a loop to stop in either case.
        g_main_loop_run(_loop);
        if (connection != nullptr) {
            // Closing the connection makes the bus release the name.
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_dbus_node_info_unref(node);
        g_main_loop_unref(_loop);
        g_main_context_pop_thread_default(_context);
        g_main_context_unref(_context);
    }

    std::string _address;
    std::thread _thread;
    std::mutex _mutex;
    std::condition_variable _changed;
    bool _ready = false;
    bool _owned = false;
    std::vector<Shown> _shown;
    GMainContext* _context = nullptr;
    GMainLoop* _loop = nullptr;
};

// A session bus for this test alone, so no real desktop sees the test's notifications.
class PrivateSessionBus {
public:
    // Starts the daemon as a child and reads its address from a pipe. The address stays empty if
    // any step fails, and the test takes that as a reason to skip.
    PrivateSessionBus() {
        int out[2];
        if (pipe(out) != 0) {
            return;
        }
        _pid = fork();
        if (_pid == 0) {
            // The daemon is told to print its address on descriptor 1, which from here on is the
            // pipe.
            dup2(out[1], STDOUT_FILENO);
            // its complaints (no fd limit in a container) are not the test's output
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDERR_FILENO);
            close(out[0]);
            close(out[1]);
            // Without --nofork the daemon could move to another process, and _pid would no longer
            // be the one to stop.
            execlp("dbus-daemon", "dbus-daemon", "--session", "--nofork", "--print-address=1", nullptr);
            // Reached only when exec fails. Unlike exit, it does not run the exit handlers or
            // flush the output buffers inherited from the test process.
            _exit(127);
        }
        // As long as the parent held a write end, fgets would never see the end of the pipe after
        // a failed exec and would block.
        close(out[1]);
        FILE* printed = fdopen(out[0], "r");
        char line[512] = {};
        // Blocks until the daemon prints its address, so no separate wait for its start is needed.
        if (printed != nullptr && std::fgets(line, sizeof line, printed) != nullptr) {
            _address = line;
            // The line break belongs to the printed line and not to the address.
            while (!_address.empty() && (_address.back() == '\n' || _address.back() == '\r')) {
                _address.pop_back();
            }
        }
        if (printed != nullptr) {
            std::fclose(printed);
        }
    }
    ~PrivateSessionBus() {
        // The guard matters: passing -1 to kill would signal every process this user may signal.
        // Waiting afterwards reaps the child, so no zombie remains.
        if (_pid > 0) {
            kill(_pid, SIGTERM);
            waitpid(_pid, nullptr, 0);
        }
    }
    PrivateSessionBus(const PrivateSessionBus&) = delete;
    PrivateSessionBus& operator=(const PrivateSessionBus&) = delete;

    const std::string& Address() const { return _address; }

private:
    pid_t _pid = -1;
    std::string _address;
};

TEST(DesktopNotificationShow, TheScheduledEntryReachesTheDesktopAndAMissingServiceIsAFailure) {
    // Declared first and so destroyed last, after the notification server has left the bus.
    PrivateSessionBus bus;
    if (bus.Address().empty()) {
        GTEST_SKIP() << "dbus-daemon is not installed";
    }
    // Before anything in the process opens the session bus, which GIO keeps once opened.
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);

    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("notify-show-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder);
    DesktopNotificationService::Settings settings;
    settings.scheduleFile = folder / "notifications.json";
    settings.useSessionTimer = false;
    {
        // With the session timer off, the test takes the timer's part by calling ShowScheduled
        // itself. The service is gone by then, so the entry has to come from the file.
        DesktopNotificationService service(settings);
        service.Schedule("main", {"Your tries are back", "Come and play «1-3» again",
                                  std::chrono::system_clock::now(), 1000});
    }

    // No notification service on the desktop: showing fails rather than claiming it showed.
    EXPECT_FALSE(DesktopNotificationService::ShowScheduled(settings.scheduleFile, 1000));

    {
        NotificationServer desktop(bus.Address());
        ASSERT_TRUE(desktop.Owned());
        EXPECT_TRUE(DesktopNotificationService::ShowScheduled(settings.scheduleFile, 1000));
        // Id 1001 was never scheduled. It must fail even with a desktop listening, and the count
        // of one below shows that nothing was sent for it.
        EXPECT_FALSE(DesktopNotificationService::ShowScheduled(settings.scheduleFile, 1001));
        const std::vector<Shown> shown = desktop.Received();
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].app, "Bristle Dash");
        EXPECT_EQ(shown[0].summary, "Your tries are back");
        EXPECT_EQ(shown[0].body, "Come and play «1-3» again");
        // The channel id given to Schedule arrives as the category hint.
        EXPECT_EQ(shown[0].category, "main");
    }
    std::filesystem::remove_all(folder);
    // Later tests in this process should not be pointed at a bus that is about to stop.
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
