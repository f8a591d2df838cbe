#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>

// The integer draws of the battle's rules ([lo, hi), as the engine's generator gives them). Tests may queue the
// values the next draws give, so a rule's branches can be reached one by one; an empty queue draws from the
// engine's seeded generator.
class BattleDraw
{
public:
    static int Range(int lo, int hi);
    // The next draws give these values, in order, whatever their ranges.
    static void Queue(std::initializer_list<int> values);
    static void Clear();
    static size_t Pending();

private:
    static std::deque<int>& Queued();
};
