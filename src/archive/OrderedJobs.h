#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace kq2toxml {

// Runs work(0) to work(count - 1) on worker threads, a bounded number ahead of the caller, who takes the
// results one by one in index order: the work is spread, while what is done with the results keeps one order
// on one thread. With no threads the work runs in Take itself. The work must not throw.
template <class Result> class OrderedJobs
{
public:
    OrderedJobs(size_t count, unsigned threads, std::function<Result(size_t)> work)
        : m_work(std::move(work)), m_results(count), m_window(std::max<size_t>(1, size_t{threads} * 4))
    {
        for (unsigned t = 0; t < threads && t < count; ++t) {
            m_threads.emplace_back([this] { Serve(); });
        }
    }
    ~OrderedJobs()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_changed.notify_all();
        for (std::thread& thread : m_threads) {
            thread.join();
        }
    }
    OrderedJobs(const OrderedJobs&) = delete;
    OrderedJobs& operator=(const OrderedJobs&) = delete;

    // The result of work(index); indices are taken in increasing order, each once.
    Result Take(size_t index)
    {
        if (m_threads.empty()) {
            return m_work(index);
        }
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] { return m_results[index].has_value(); });
        Result result = std::move(*m_results[index]);
        m_results[index].reset();
        m_taken = index + 1;
        m_changed.notify_all();
        return result;
    }

private:
    void Serve()
    {
        for (;;) {
            size_t index = 0;
            {
                std::unique_lock lock(m_mutex);
                m_changed.wait(lock,
                               [&] { return m_stop || m_next >= m_results.size() || m_next < m_taken + m_window; });
                if (m_stop || m_next >= m_results.size()) {
                    return;
                }
                index = m_next++;
            }
            Result result = m_work(index);
            {
                std::lock_guard lock(m_mutex);
                m_results[index] = std::move(result);
            }
            m_changed.notify_all();
        }
    }

    std::function<Result(size_t)> m_work;
    std::vector<std::optional<Result>> m_results;
    const size_t m_window;
    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    size_t m_next = 0;
    size_t m_taken = 0;
    bool m_stop = false;
};

} // namespace kq2toxml
