#pragma once

#include <functional>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

namespace QVN::Compress {

// The worker threads of one class's asynchronous forms: one thread per job, each kept joinable so that the
// owner can wait for all of them (at quit) instead of leaving threads running into shutdown.
class PendingWorkers
{
public:
    PendingWorkers() = default;
    ~PendingWorkers();
    PendingWorkers(const PendingWorkers&) = delete;
    PendingWorkers& operator=(const PendingWorkers&) = delete;

    // Starts the work on a new thread and returns at once.
    void Start(std::function<void()> work);
    // Joins every worker started so far, also those started while waiting.
    void JoinAll();
    // Workers started and not yet joined.
    size_t Count() const;

private:
    struct Worker
    {
        std::thread thread;
        std::shared_ptr<bool> done;
    };
    void JoinFinished();

    mutable std::mutex m_mutex;
    std::list<Worker> m_workers;
};

} // namespace QVN::Compress
