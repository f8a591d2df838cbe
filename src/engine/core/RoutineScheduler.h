#pragma once

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace engine {

class Component;

// The routines of every host, resumed by the frame: once after the per-frame step, once at the end of the frame.
class RoutineScheduler
{
public:
    ~RoutineScheduler();

    // Runs the routine to its first wait now; returns 0 when it finished (or failed) at once.
    uint64_t Start(Component* host, Routine routine);
    void Stop(uint64_t id);
    void StopAll(const Component* host);
    void StopEverything();

    void Resume(bool endOfFrame);
    size_t Count() const;

private:
    struct Entry
    {
        uint64_t id;
        Ref<Component> host;
        const Component* hostKey;
        Routine::Handle handle;
        bool stopped = false;
    };

    // Logs the error of a finished routine, if it failed.
    static void ReportError(Routine::Handle h);
    void Collect();

    std::vector<Entry> m_entries;
    uint64_t m_nextId = 1;
    int m_running = 0;
};

} // namespace engine
