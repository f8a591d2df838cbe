/*
 * Corrects the x scale from the live screen size, without ScreenControl: 2400 x 1080 gives 2.222 /
 * 1.778, so 1.25 times wider.
 */
#include "framework/ScreenAdaptive2.h"

#include "engine/core/Transform.h"
#include "engine/render/Screen.h"

void ScreenAdaptive2::Awake()
{
    engine::Transform* transform = GetTransform();
    engine::Vector3 scale = transform->GetLocalScale();
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    scale.x *= aspect / kWideAspect;
    transform->SetLocalScale(scale);
}
