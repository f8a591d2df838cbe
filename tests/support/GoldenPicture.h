#pragma once

#include <string>

namespace engine {
class Surface;
}

// Compares a rendered screen with the golden PNG at `fixture` (relative to the fixtures folder), each channel of
// each pixel within a small tolerance, since FreeType may round a glyph's edge differently between versions. On a
// mismatch the test fails and the frame is written to the temporary folder for a look. With TIANXIA_WRITE_GOLDEN
// set, the golden picture is written from this frame first.
void ExpectMatchesGoldenPicture(const engine::Surface* actual, const std::string& fixture);
