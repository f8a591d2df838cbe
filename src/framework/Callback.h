#pragma once

#include "engine/lua/LuaCallback.h"

// The system's callback types: Callback<> takes nothing, Callback<T> one argument, CallbackWithParam an array of
// values of any kind.
template <class... A> using Callback = engine::Callback<A...>;
using CallbackWithParam = engine::CallbackWithParam;
