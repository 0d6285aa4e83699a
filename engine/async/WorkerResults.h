#pragma once
// Work finished on another thread comes back here and runs on the main thread at the start of the next
// frame, in the order it was posted. Results posted after the engine is gone are dropped, never run.

#include "engine/core/EngineSystem.h"

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace engine::async {

class WorkerResults final : public core::EngineSystem {
public:
    // What a worker keeps to post with; safe to use from any thread, also after the engine went.
    class Mailbox {
    public:
        // False when nobody will run it any more.
        bool Post(std::function<void()> work);

    private:
        friend class WorkerResults;
        std::mutex _mutex;
        std::vector<std::function<void()>> _waiting;
        bool _open = true;
    };

    WorkerResults();
    ~WorkerResults() override;

    // The current engine's, added on first use.
    static WorkerResults& Current();
    std::shared_ptr<Mailbox> GetMailbox() const { return _mailbox; }

    void BeginFrame() override;
    // Runs what has arrived now (tests that wait for a worker without running frames).
    void RunArrived();

private:
    std::shared_ptr<Mailbox> _mailbox;
};

} // namespace engine::async
