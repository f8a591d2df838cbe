#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

// A ring buffer of fixed capacity for one producing and one consuming thread, without a lock: only the producer
// advances tail, after storing the item, and only the consumer advances head; each publishes its counter with
// release and reads the other's with acquire, so an item is fully written before the consumer can see it.
template <class T> class LockFreeQueue
{
public:
    explicit LockFreeQueue(int capacity = 64) : items(static_cast<size_t>(capacity > 0 ? capacity : 1)) {}

    int Count() const
    {
        return static_cast<int>(tail.load(std::memory_order_acquire) - head.load(std::memory_order_acquire));
    }
    bool IsEmpty() const { return Count() <= 0; }
    bool IsFull() const { return Count() >= Capacity(); }
    int Capacity() const { return static_cast<int>(items.size()); }
    // Not for use while the other thread is working on the queue.
    void Clear()
    {
        head.store(0, std::memory_order_release);
        tail.store(0, std::memory_order_release);
    }

    // Producer: waits in steps of 1 ms while the queue is full.
    void Enqueue(T item)
    {
        uint64_t t = tail.load(std::memory_order_relaxed);
        while (t - head.load(std::memory_order_acquire) >= items.size()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        items[t % items.size()] = std::move(item);
        tail.store(t + 1, std::memory_order_release);
    }

    // Consumer: none when empty.
    std::optional<T> Dequeue()
    {
        uint64_t h = head.load(std::memory_order_relaxed);
        if (h == tail.load(std::memory_order_acquire)) {
            return std::nullopt;
        }
        std::optional<T> item(std::move(items[h % items.size()]));
        head.store(h + 1, std::memory_order_release);
        return item;
    }

private:
    std::atomic<uint64_t> head{0}; // items taken
    std::atomic<uint64_t> tail{0}; // items put
    std::vector<T> items;
};
