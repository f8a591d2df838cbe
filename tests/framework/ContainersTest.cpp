/*
 * Checks a two-level dictionary and a bounded queue meant for one producer and one consumer
 * thread.
 */
#include "framework/LockFreeQueue.h"
#include "framework/MultiKeyDictionary.h"

#include <gtest/gtest.h>
#include <string>
#include <thread>

namespace {

TEST(MultiKeyDictionaryTest, TheIndexerMakesAnInnerMapOnFirstUse)
{
    MultiKeyDictionary<std::string, int, std::string> dic;
    EXPECT_FALSE(dic.ContainsKey("a", 1));
    EXPECT_FALSE(dic.ContainsKey("a"));
    // Reading through the indexer already adds the outer key, so it changes the dictionary;
    // ContainsKey does not.
    EXPECT_TRUE(dic["a"].empty());
    EXPECT_TRUE(dic.ContainsKey("a"));
    dic["a"][1] = "one";
    dic["b"][2] = "two";
    EXPECT_TRUE(dic.ContainsKey("a", 1));
    EXPECT_FALSE(dic.ContainsKey("a", 2));
    EXPECT_FALSE(dic.ContainsKey("c", 1));
    EXPECT_EQ(dic["b"][2], "two");
    // Counts outer keys: "a" and "b", but not "c", which was only asked for.
    EXPECT_EQ(dic.Count(), 2u);
}

TEST(LockFreeQueueTest, ItemsComeOutInOrderAcrossTheRingsEnd)
{
    LockFreeQueue<int> queue(4);
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), std::nullopt);
    // Nine items pass through a queue of four, so places must be reused.
    for (int round = 0; round < 3; ++round) {
        for (int i = 0; i < 3; ++i) {
            queue.Enqueue(round * 10 + i);
        }
        EXPECT_EQ(queue.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(queue.Dequeue(), round * 10 + i);
        }
    }
    EXPECT_TRUE(queue.IsEmpty());
}

TEST(LockFreeQueueTest, FullAndClear)
{
    LockFreeQueue<std::string> queue(2);
    queue.Enqueue("a");
    queue.Enqueue("b");
    EXPECT_TRUE(queue.IsFull());
    // A queue of 2 really holds two items; no place is kept free.
    EXPECT_EQ(queue.Count(), 2);
    queue.Clear();
    EXPECT_TRUE(queue.IsEmpty());
    EXPECT_EQ(queue.Dequeue(), std::nullopt);
    EXPECT_EQ(LockFreeQueue<int>().Capacity(), 64);
}

TEST(LockFreeQueueTest, OneProducerAndOneConsumerPassEveryItemInOrder)
{
    constexpr int kItems = 20000;
    LockFreeQueue<int> queue(64); // the producer often waits for room
    std::thread producer([&] {
        for (int i = 0; i < kItems; ++i) {
            queue.Enqueue(i);
        }
    });
    int expected = 0;
    // A flag instead of a fatal check: leaving the loop early would leave the producer waiting for
    // room and the thread unjoined.
    bool inOrder = true;
    while (expected < kItems) {
        if (std::optional<int> item = queue.Dequeue()) {
            inOrder = inOrder && *item == expected;
            ++expected;
        } else {
            std::this_thread::yield();
        }
    }
    // The thread uses the queue by reference, so it must end before the queue is destroyed.
    producer.join();
    EXPECT_TRUE(inOrder);
    EXPECT_TRUE(queue.IsEmpty());
}

} // namespace
