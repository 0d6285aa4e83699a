/*
 * Records SIGINT and SIGTERM in a global flag for the loop to poll; flag and former handlers are
 * globals because a signal handler is given no object.
 */
#include "engine/runtime/InterruptSignal.h"

#include <csignal>

namespace engine::runtime {
namespace {

volatile std::sig_atomic_t g_raised = 0;
using Handler = void (*)(int);
Handler g_previousInterrupt = SIG_DFL;
Handler g_previousTerminate = SIG_DFL;

extern "C" void OnSignal(int signal) {
    g_raised = 1;
    // Only async-signal-safe calls here: set the flag and let the next signal through.
    std::signal(signal, SIG_DFL);
}

} // namespace

InterruptSignal::InterruptSignal() {
    g_raised = 0;
    g_previousInterrupt = std::signal(SIGINT, OnSignal);
    g_previousTerminate = std::signal(SIGTERM, OnSignal);
}

InterruptSignal::~InterruptSignal() {
    // SIG_ERR marks a failed installation and is no handler, so the default goes back instead.
    std::signal(SIGINT, g_previousInterrupt == SIG_ERR ? SIG_DFL : g_previousInterrupt);
    std::signal(SIGTERM, g_previousTerminate == SIG_ERR ? SIG_DFL : g_previousTerminate);
    g_raised = 0;
}

bool InterruptSignal::Raised() const {
    return g_raised != 0;
}

void InterruptSignal::Clear() {
    // Cleared before re-arming, so a signal arriving afterwards isn't wiped.
    g_raised = 0;
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
}

} // namespace engine::runtime
