#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Canvas.h"

namespace engine {

// Clips what its object and everything below it draw to its rectangle, and hides the clipped parts from pointer
// raycasts too. The clip is the rectangle's bounds on the canvas plane (masks are meant for unrotated panels).
class RectMask : public Component
{
public:
    ClipRect GetWorldClip() const;
};

} // namespace engine
