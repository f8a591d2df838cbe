/*
 * Owns the coroutine frames of running routines and advances them on behalf of their host
 * components. Start runs a routine to its first wait, and Resume then steps the stored entries
 * once per pass. Stopping only marks entries; Collect later removes them and destroys their
 * frames. The m_running counter ties this together, holding Collect back while any routine is on
 * the call stack.
 */
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Component.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

RoutineScheduler::~RoutineScheduler()
{
    StopEverything();
    Collect();
    // The next application counts its frames from the start again.
    Routine::ForgetEndOfFramePass();
}

void RoutineScheduler::ReportError(Routine::Handle h)
{
    if (!h.promise().exception) {
        return;
    }
    try {
        std::rethrow_exception(h.promise().exception);
    } catch (const std::exception& e) {
        Log::Exception(e);
    } catch (...) {
        Log::Error("A routine failed with an unknown error");
    }
}

uint64_t RoutineScheduler::Start(Component* host, Routine routine)
{
    if (!routine.IsValid() || host == nullptr) {
        return 0;
    }
    Routine::Handle h = routine.Release();
    uint64_t id = m_nextId++;
    // Stored before the first run, so a routine that stops its host's routines during that run
    // also marks itself.
    m_entries.push_back(Entry{id, Ref<Component>(host), host, h});
    ++m_running;
    bool running = Routine::Begin(h);
    --m_running;
    if (!running) {
        // The error lives in the coroutine's promise, so it must be reported before Collect can
        // destroy the frame.
        ReportError(h);
        Stop(id);
        Collect();
        return 0;
    }
    return id;
}

void RoutineScheduler::Stop(uint64_t id)
{
    for (auto& e : m_entries) {
        if (e.id == id) {
            e.stopped = true;
        }
    }
    Collect();
}

void RoutineScheduler::StopAll(const Component* host)
{
    for (auto& e : m_entries) {
        // Compares the stored address, not the Ref, so it still matches once the host's handle
        // reads as null.
        if (e.hostKey == host) {
            e.stopped = true;
        }
    }
    Collect();
}

void RoutineScheduler::StopEverything()
{
    for (auto& e : m_entries) {
        e.stopped = true;
    }
    Collect();
}

void RoutineScheduler::Collect()
{
    // A routine may stop itself or others while it runs; frames are destroyed only once nothing runs.
    if (m_running > 0) {
        return;
    }
    std::vector<Routine::Handle> dead;
    std::erase_if(m_entries, [&](Entry& e) {
        if (e.stopped) {
            dead.push_back(e.handle);
            return true;
        }
        return false;
    });
    // Frames go only after the list is settled, because destructors of a routine's locals may call
    // back into the scheduler and change m_entries.
    for (auto h : dead) {
        h.destroy();
    }
}

void RoutineScheduler::Resume(bool endOfFrame)
{
    ++m_running;
    // Routines started during this pass are appended beyond count and wait for the next one.
    // Entries are reached by index because such an append may reallocate the vector.
    size_t count = m_entries.size();
    for (size_t i = 0; i < count && i < m_entries.size(); ++i) {
        if (m_entries[i].stopped) {
            continue;
        }
        Component* host = m_entries[i].host.Get();
        if (host == nullptr) {
            m_entries[i].stopped = true;
            continue;
        }
        // A routine does not advance while its host object is inactive.
        if (!host->GetGameObject()->IsActiveInHierarchy()) {
            continue;
        }
        Routine::Handle h = m_entries[i].handle;
        if (!Routine::Step(h, endOfFrame)) {
            ReportError(h);
            m_entries[i].stopped = true;
        }
    }
    --m_running;
    Collect();
}

size_t RoutineScheduler::Count() const
{
    return static_cast<size_t>(std::count_if(m_entries.begin(), m_entries.end(), [](auto& e) { return !e.stopped; }));
}

} // namespace engine
