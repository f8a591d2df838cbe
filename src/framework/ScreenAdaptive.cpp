/*
 * Adjusts the object's local scale once, in Awake, from the ratios ScreenControl holds at that
 * moment; a later change of those ratios does not reach it.
 */
#include "framework/ScreenAdaptive.h"

#include "engine/core/Transform.h"
#include "framework/ScreenControl.h"

void ScreenAdaptive::Awake()
{
    const ScreenControl& screen = ScreenControl::Instance();
    engine::Transform* transform = GetTransform();
    engine::Vector3 scale = transform->GetLocalScale();
    switch (m_type) {
    case Type::Background:
        scale.x *= screen.ScaleRatio();
        break;
    case Type::Function:
        scale.x *= screen.FunctionRatio();
        scale.y *= screen.FunctionRatio();
        break;
    // With a FunctionRatio of 0.75, a child divided by it inside a shrunk panel nets 1.
    case Type::Recover:
        scale.x /= screen.FunctionRatio();
        scale.y /= screen.FunctionRatio();
        break;
    }
    transform->SetLocalScale(scale);
}
