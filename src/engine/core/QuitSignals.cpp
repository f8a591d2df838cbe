#include "engine/core/QuitSignals.h"

#include <csignal>
#include <stdexcept>

namespace engine {

namespace {

volatile std::sig_atomic_t g_received = 0;
bool g_installed = false;
struct sigaction g_previousInt;
struct sigaction g_previousTerm;

// Async-signal-safe: a plain store and sigaction. The handlers then go back to the default, so a second signal
// ends the process even when no frame boundary is ever reached.
extern "C" void RecordQuitSignal(int signal)
{
    g_received = signal;
    struct sigaction byDefault = {};
    byDefault.sa_handler = SIG_DFL;
    sigaction(SIGINT, &byDefault, nullptr);
    sigaction(SIGTERM, &byDefault, nullptr);
}

} // namespace

QuitSignals::QuitSignals()
{
    if (g_installed) {
        throw std::logic_error("quit signals are already handled");
    }
    g_received = 0;
    struct sigaction action = {};
    action.sa_handler = RecordQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGINT, &action, &g_previousInt);
    sigaction(SIGTERM, &action, &g_previousTerm);
    g_installed = true;
}

QuitSignals::~QuitSignals()
{
    sigaction(SIGINT, &g_previousInt, nullptr);
    sigaction(SIGTERM, &g_previousTerm, nullptr);
    g_installed = false;
    g_received = 0;
}

int QuitSignals::Received()
{
    return g_received;
}

} // namespace engine
