/*
 * Supplies the sprite renderer's colour accessors to the general value tweens.
 */
#include "engine/render/RendererTweens.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/ValueTweens.h"

namespace engine {

Ref<Tween> TweenColor(SpriteRenderer* renderer, Color to, float duration)
{
    // The accessor arguments select the overload from ValueTweens.h, so this does not call itself.
    return TweenColor(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, to, duration);
}

Ref<Tween> TweenAlpha(SpriteRenderer* renderer, float alpha, float duration)
{
    return TweenAlpha(renderer, &SpriteRenderer::GetColor, &SpriteRenderer::SetColor, alpha, duration);
}

} // namespace engine
