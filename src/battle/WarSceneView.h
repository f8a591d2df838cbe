#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

// The roots of a battle scene, set by the scene's template: the floor that moves with the battle camera, the
// three scenery layers the scripts scroll, and the object under which every man and effect of the field lives.
// It has no behaviour of its own.
class WarSceneView : public engine::Component
{
public:
    engine::Ref<engine::Transform> m_cameraFloor;
    engine::Ref<engine::Transform> m_foreground;
    engine::Ref<engine::Transform> m_midground;
    engine::Ref<engine::Transform> m_background;
    engine::Ref<engine::GameObject> m_manRoot;
};
