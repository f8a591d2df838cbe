#pragma once

#include "engine/core/Component.h"

#include <filesystem>
#include <string>

// A developer tool: turns the picture "FACE001.png" into its raw pixel bytes, as the engine holds them (RGBA,
// bottom row first), in "FACE001.bytes" beside it. On the desktop both lie in the persistent data folder. Placed in
// a scene it does its job on its first frame; `tianxia --tool TestPNGTextureData` runs it alone.
class TestPNGTextureData : public engine::Component
{
public:
    static constexpr const char* PictureName = "FACE001.png";
    static constexpr const char* BytesName = "FACE001.bytes";

    // Converts the picture of the folder; false, with the reason logged, when it cannot be read, decoded or
    // written.
    static bool Convert(const std::filesystem::path& folder);

protected:
    void Start() override;
};
