/*
 * Scatters a number of blocks set by the level around the field's origin and gives each a
 * component of its own. That component carries the side and the attack itself, because it goes on
 * striking after the skill has ended.
 */
#include "skills/Magic513.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic513::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] { Kit::CameraTo({0, 0, -50}, Kit::Guarded(this, [this] { CreateBlocks(); })); });
}

void Magic513::CreateBlocks()
{
    const int n = AtLevel(m_num);
    for (int i = 0; i < n; ++i) {
        const int a = Kit::RandomInt(-100, 100);
        const int b = Kit::RandomInt(-150, 150);
        AnimationComponent* block = Kit::AnimationOf(m_sequeue, nullptr, true);
        if (block == nullptr) {
            continue;
        }
        engine::GameObject* go = block->GetGameObject();
        go->GetTransform()->SetLocalPosition({static_cast<float>(a), 0, static_cast<float>(b)});
        Kit::SetScale(block, 0.4f);
        go->AddComponent<Magic513Block>()->Init(Side(), MagicAttack());
        Kit::Mirror(go, Side());
        Kit::FadeIn(go, 1.0f);
    }
    // The blocks are still in their one-second fade-in when this fires; they hold no reference
    // back to the skill.
    Kit::After(this, 0.5f, [this] { UnInitialize(); });
}

void Magic513Block::Init(int side, int attack)
{
    m_side = side;
    m_attack = attack;
}

void Magic513Block::Update()
{
    if (m_life <= 0 || IsDestroyRequested()) {
        return;
    }
    // A life is spent only on a frame that strikes someone: hits on frames 4, 5 and 9 destroy the
    // block on frame 9.
    if (Kit::HitRegion(m_side, m_attack, GetTransform()->GetLocalPosition(), 100, false) && --m_life == 0) {
        engine::Object::Destroy(GetGameObject());
    }
}
