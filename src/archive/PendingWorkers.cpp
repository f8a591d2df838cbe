/*
 * Runs each job on its own thread and keeps the thread in a list until it is joined. A worker sets
 * its done flag under the mutex as its last step, and Start uses these flags to join finished
 * threads before adding another. Workers use this object's mutex, so the destructor waits for them
 * all.
 */
#include "archive/PendingWorkers.h"

#include "engine/core/Log.h"

#include <exception>
#include <string>

namespace QVN::Compress {

PendingWorkers::~PendingWorkers()
{
    JoinAll();
}

void PendingWorkers::Start(std::function<void()> work)
{
    JoinFinished();
    auto done = std::make_shared<bool>(false);
    std::lock_guard lock(m_mutex);
    std::thread thread([this, work = std::move(work), done] {
        try {
            work();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Archive worker failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("Archive worker failed with an unknown error");
        }
        std::lock_guard doneLock(m_mutex);
        *done = true;
    });
    // Still under the lock, so no other thread sees the list without this worker.
    m_workers.push_back(Worker{std::move(thread), std::move(done)});
}

void PendingWorkers::JoinFinished()
{
    std::list<Worker> finished;
    {
        std::lock_guard lock(m_mutex);
        for (auto it = m_workers.begin(); it != m_workers.end();) {
            if (*it->done) {
                finished.splice(finished.end(), m_workers, it++);
            } else {
                ++it;
            }
        }
    }
    for (auto& w : finished) {
        w.thread.join();
    }
}

void PendingWorkers::JoinAll()
{
    for (;;) {
        std::list<Worker> all;
        {
            std::lock_guard lock(m_mutex);
            all.swap(m_workers);
        }
        if (all.empty()) {
            return;
        }
        // Joined without the lock, because a worker needs it to set its flag and would otherwise
        // wait forever.
        for (auto& w : all) {
            w.thread.join();
        }
    }
}

size_t PendingWorkers::Count() const
{
    std::lock_guard lock(m_mutex);
    return m_workers.size();
}

} // namespace QVN::Compress
