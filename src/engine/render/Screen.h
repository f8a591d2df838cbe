#pragma once

namespace engine {

// The size in pixels of what the game draws into: the window's drawable size, or the --window size of headless
// and offscreen runs (1280x720 unless told otherwise).
class Screen
{
public:
    static int width();
    static int height();
};

} // namespace engine
