#pragma once

#include <benchmark/benchmark.h>
#include <chrono>

// Runs the benchmark's loop over fn and returns the seconds fn itself took, for speeds printed side by side.
template <class Fn> double TimedLoop(benchmark::State& state, Fn&& fn)
{
    double seconds = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        fn();
        seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }
    return seconds;
}
