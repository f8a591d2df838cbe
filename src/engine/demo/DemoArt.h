#pragma once

#include "engine/core/Color.h"
#include "engine/resources/Sprite.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine::demo {

// Flat-coloured placeholder art for the engine's demo scenes, drawn in code at one pixel per world unit.

// A soldier facing right: body in the given colour, a spear forward and a pennant behind; pivot at the feet.
std::shared_ptr<Sprite> Soldier(Color32 body);
// A checkered tile of two greens, side pixels square.
std::shared_ptr<Sprite> GroundTile(int side);
// One frame of a turning gem: `frame` of `frames`.
std::shared_ptr<Sprite> GemFrame(int frame, int frames);
// A round soft spark for particles.
std::shared_ptr<Sprite> Spark();
// A white box with rounded corners of `radius` pixels and a slightly darker rim, for sliced UI images (borders of
// `radius` on every side); UI images tint it.
std::shared_ptr<Sprite> RoundedBox(int side, int radius);
// A white tick on transparent, `side` pixels square.
std::shared_ptr<Sprite> CheckMark(int side);
// A short click: 16-bit mono WAV bytes at 44100 Hz.
std::vector<uint8_t> ClickWav();

} // namespace engine::demo
