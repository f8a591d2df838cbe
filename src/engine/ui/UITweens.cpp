/*
 * Forwards to the general tween overloads of the same names, handing them Graphic's colour getter
 * and setter to animate through.
 */
#include "engine/ui/UITweens.h"

#include "engine/tween/ValueTweens.h"
#include "engine/ui/Graphic.h"

namespace engine {

Ref<Tween> TweenColor(Graphic* graphic, Color to, float duration)
{
    return TweenColor(graphic, &Graphic::GetColor, &Graphic::SetColor, to, duration);
}

Ref<Tween> TweenAlpha(Graphic* graphic, float alpha, float duration)
{
    return TweenAlpha(graphic, &Graphic::GetColor, &Graphic::SetColor, alpha, duration);
}

} // namespace engine
