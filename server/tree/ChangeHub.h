#pragma once
// Wakes long polls when an account's tree version moves on. Writers (or the database's change
// notifications) publish; a poll registers before it reads the stored version, so no write is
// missed between the read and the wait.
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

namespace server {

class ChangeHub {
public:
    class Watch {
    public:
        Watch(ChangeHub& hub, std::string uid);
        ~Watch();
        Watch(const Watch&) = delete;
        Watch& operator=(const Watch&) = delete;
        // True when a version above `since` was published before `timeoutMillis` ran out (or the
        // hub is closing).
        bool WaitBeyond(int64_t since, int64_t timeoutMillis);

    private:
        ChangeHub& _hub;
        std::string _uid;
    };

    void Publish(const std::string& uid, int64_t version);
    // Wakes every poll so that the server can stop.
    void Close();

private:
    struct Entry {
        int64_t version = 0;
        int watchers = 0;
        std::condition_variable changed;
    };
    std::mutex _mutex;
    std::unordered_map<std::string, std::shared_ptr<Entry>> _entries;
    bool _closing = false;
};

} // namespace server
