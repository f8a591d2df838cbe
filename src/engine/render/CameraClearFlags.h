#pragma once

namespace engine {

// How a camera prepares its viewport before drawing. We keep no depth buffer (sprites are drawn back to
// front), so Depth draws over what earlier cameras left, as Nothing does; Skybox clears to the background.
enum class CameraClearFlags
{
    Skybox = 1,
    SolidColor = 2,
    Depth = 3,
    Nothing = 4,
};

} // namespace engine
