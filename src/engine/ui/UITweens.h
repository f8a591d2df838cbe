#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class Graphic;

// Colour tweens of a UI graphic (image or text), targeted at it: KillTarget(graphic) stops them and destroying it
// ends them quietly. TweenAlpha changes only the alpha. Throw std::runtime_error when the graphic is null.
Ref<Tween> TweenColor(Graphic* graphic, Color to, float duration);
Ref<Tween> TweenAlpha(Graphic* graphic, float alpha, float duration);

} // namespace engine
