#pragma once

#include <functional>
#include <stdexcept>

// Runs one read of fuzzed input. A reader reports bad input as std::runtime_error, which is the answer wanted;
// anything else (another exception, a crash) escapes to the fuzzer.
inline void TryRead(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}
