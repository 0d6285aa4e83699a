/*
 * Carries finished work from worker threads to the main thread through a mailbox that both sides
 * share and that outlives this object while a worker still holds it.
 */
#include "engine/async/WorkerResults.h"

#include "engine/core/Engine.h"

namespace engine::async {

bool WorkerResults::Mailbox::Post(std::function<void()> work) {
    const std::lock_guard lock(_mutex);
    if (!_open) {
        return false;
    }
    _waiting.push_back(std::move(work));
    return true;
}

WorkerResults::WorkerResults() : _mailbox(std::make_shared<Mailbox>()) {}

WorkerResults::~WorkerResults() {
    // Closed under the mutex Post uses, so a late Post is either cleared here or refused.
    const std::lock_guard lock(_mailbox->_mutex);
    _mailbox->_open = false;
    _mailbox->_waiting.clear();
}

WorkerResults& WorkerResults::Current() {
    core::Engine& engine = core::Engine::Current();
    if (WorkerResults* existing = engine.GetSystem<WorkerResults>()) {
        return *existing;
    }
    return engine.AddSystem<WorkerResults>();
}

void WorkerResults::BeginFrame() {
    RunArrived();
}

void WorkerResults::RunArrived() {
    std::vector<std::function<void()>> arrived;
    {
        // The lock covers only the swap: work that posts again would otherwise deadlock on it.
        const std::lock_guard lock(_mailbox->_mutex);
        arrived.swap(_mailbox->_waiting);
    }
    for (auto& work : arrived) {
        work();
    }
}

} // namespace engine::async
