#pragma once

#include <memory>
#include <utility>

// A member's list or dictionary result handed to the script as an object of its container library rather than as
// an array of values.
template <class R> std::shared_ptr<R> SharedResult(R result)
{
    return std::make_shared<R>(std::move(result));
}
