#pragma once

#include "engine/core/Color.h"

namespace kq2toxml {

// One pixel of a sprite being converted: r, g, b, a in that order, one byte each; an `a` of 0 is transparent.
// The shared SHP decoder's pixels have this very layout, so its pictures are used as they come.
using ShpColor = engine::Color32;

} // namespace kq2toxml
