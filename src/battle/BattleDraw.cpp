/*
 * Hands out integers from a queue of preset values first, then from the engine's generator. The
 * queue is one static for the whole program, so leftover values reach later draws until Clear.
 */
#include "battle/BattleDraw.h"

#include "engine/core/Random.h"

std::deque<int>& BattleDraw::Queued()
{
    static std::deque<int> queued;
    return queued;
}

int BattleDraw::Range(int lo, int hi)
{
    std::deque<int>& queued = Queued();
    if (queued.empty()) {
        return engine::Random::Range(lo, hi);
    }
    // The engine's generator does not advance for a queued value.
    const int value = queued.front();
    queued.pop_front();
    return value;
}

void BattleDraw::Queue(std::initializer_list<int> values)
{
    Queued().insert(Queued().end(), values.begin(), values.end());
}

void BattleDraw::Clear()
{
    Queued().clear();
}

size_t BattleDraw::Pending()
{
    return Queued().size();
}
