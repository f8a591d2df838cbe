#pragma once

namespace engine {

// SIGINT and SIGTERM ask the running application to quit, in every mode: the handler only records the signal,
// and the main loop ends at the next frame boundary, through the same shutdown as any other quit (settings
// written, the log file flushed). A second signal of either kind ends the process at once, so a script stuck
// inside one frame can still be stopped. One exists at a time; the previous handlers come back when it goes.
class QuitSignals
{
public:
    QuitSignals();
    ~QuitSignals();
    QuitSignals(const QuitSignals&) = delete;
    QuitSignals& operator=(const QuitSignals&) = delete;

    // The signal received since installation, or 0.
    static int Received();
    // The exit status of a run that a signal ended: 128 + the signal's number, as shells report it.
    static int ExitStatus(int signal) { return 128 + signal; }
};

} // namespace engine
