#pragma once

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"

namespace engine {

class SpriteRenderer;

// Colour tweens of a sprite renderer, targeted at it (KillTarget(renderer) stops them; destroying it ends them
// quietly). TweenAlpha changes only the alpha, so a colour tween may run alongside. Throw std::runtime_error when
// the renderer is null.
Ref<Tween> TweenColor(SpriteRenderer* renderer, Color to, float duration);
Ref<Tween> TweenAlpha(SpriteRenderer* renderer, float alpha, float duration);

} // namespace engine
