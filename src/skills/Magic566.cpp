/*
 * Opens a set of looping effects behind the enemy army and strikes a region there for as long as
 * m_state is 1. CreateHole runs once the camera has arrived, sets the state and starts the three
 * second timer that ends the skill. Update deals the hits in between, and UnInitialize closes the
 * gate and removes the effects.
 */
#include "skills/Magic566.h"

#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "framework/UtilityImages.h"
#include "framework/UtilityScene.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic566::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -50}, Kit::Guarded(this, [this] { CreateHole(); }));
    });
}

void Magic566::CreateHole()
{
    m_state = 1;
    const float x = m_armyCenterPoint.x;
    if (engine::GameObject* root = Kit::ManRoot()) {
        engine::GameObject* shadow = UtilityScene::AddChild(root);
        shadow->SetName("Shadow");
        UtilityImages::SetSprite(shadow, m_shadow);
        shadow->GetTransform()->SetLocalPosition({x, 0, 160});
        shadow->GetTransform()->SetLocalScale({150, 150, 150});
        m_shadowObject = shadow;
    }
    m_circleObject = Kit::ObjectOf(Kit::Effect(m_sequeue1, {x, 0, 150}, true));
    // At other levels these two references stay empty, which the cleanup loop allows for.
    if (m_level == 1) {
        m_centerObject = Kit::ObjectOf(Kit::Effect(m_sequeue2, {x, 0, 150}, true));
        m_thunderObject = Kit::ObjectOf(Kit::Effect(m_sequeue3, {x, 0, 150}, true));
    }
    Kit::After(this, 3.0f, [this] { UnInitialize(); });
}

void Magic566::Update()
{
    if (m_state != 1 || IsDestroyRequested()) {
        return;
    }
    // The x follows the army centre but the depth is fixed at 100. There is one call per frame, so
    // three seconds at 60 frames a second make about 180.
    Kit::HitRegion(Side(), MagicAttack(), {m_armyCenterPoint.x, 0, 100}, m_level != 0 ? 300 : 200, false);
}

void Magic566::UnInitialize()
{
    // Cleared first so that Update deals no more hits during or after the teardown.
    m_state = 0;
    for (const engine::Ref<engine::GameObject>& go : {m_shadowObject, m_circleObject, m_centerObject, m_thunderObject}) {
        if (go) {
            engine::Object::Destroy(go.Get());
        }
    }
    MagicItemBase::UnInitialize();
}
