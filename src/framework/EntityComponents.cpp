/*
 * Registers seven component types by name, so that the registry can make them for templates; two
 * of them also offer a field. The names are string literals, so renaming a class or member in the
 * code leaves the registered name as it was.
 */
#include "framework/EntityComponents.h"

#include "engine/resources/ComponentRegistry.h"
#include "framework/AnimationComponent.h"
#include "framework/AnimationControl.h"
#include "framework/ChangeAnimation.h"
#include "framework/ClickTrackController.h"
#include "framework/FireBallAct.h"
#include "framework/ImageAnimationView.h"
#include "framework/MovmentComponent.h"

void RegisterEntityComponents(engine::ComponentRegistry& registry)
{
    using engine::Field;
    registry.Register<AnimationComponent>("AnimationComponent");
    // The spelling "Movment" is part of the registered name, so data must use it too.
    registry.Register<MovmentComponent>("MovmentComponent", {Field("m_walkSpeed", &MovmentComponent::m_walkSpeed)});
    registry.Register<AnimationControl>("AnimationControl");
    registry.Register<ChangeAnimation>("ChangeAnimation");
    registry.Register<FireBallAct>("FireBallAct");
    registry.Register<ImageAnimationView>("ImageAnimationView");
    registry.Register<ClickTrackController>("ClickTrackController",
                                            {Field("m_particleTemplate", &ClickTrackController::m_particleTemplate)});
}
