#pragma once

#include "engine/input/KeyCode.h"

#include <cstdint>

namespace engine {

// Our key for an SDL key symbol; None for keys we do not name. Android's back key is Escape.
KeyCode KeyFromSdl(int32_t sdlKey);

} // namespace engine
