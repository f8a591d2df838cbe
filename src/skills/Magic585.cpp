/*
 * Locks the enemy's soldiers and shows a grid of eight figures as the visible sign of it. The
 * camera's arrival starts CreateMagic, and from there timers lead through the fade-out to the end.
 * UnInitialize owns the cleanup, so the figures also go if the skill is ended early.
 */
#include "skills/Magic585.h"

#include "battle/WarControl.h"
#include "framework/AnimationComponent.h"
#include "skills/MagicScriptKit.h"

using Kit = MagicScriptKit;

void Magic585::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    Kit::After(this, 0.3f, [this] {
        m_armyCenterPoint = Kit::EnemyCentre(EnemySide());
        Kit::CameraTo({m_armyCenterPoint.x, 0, -100}, Kit::Guarded(this, [this] { CreateMagic(); }));
    });
}

void Magic585::CreateMagic()
{
    WarControl::Instance().SetSoldierMagicLock(EnemySide());
    const int first = Side() == 1 ? m_leftSequeueStart : m_rightSequeueStart;
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 4; ++j) {
            const engine::Vector3 at = m_armyCenterPoint + m_pointStart +
                                       engine::Vector3(m_xStep * static_cast<float>(j), 0, m_yStep * static_cast<float>(i));
            // For side 1, row 1 and column 2 give 23009 + 4 + 2 = 23015, placed at the centre plus
            // {0, 100, 0}.
            engine::GameObject* figure = Kit::ObjectOf(Kit::Effect(std::to_string(first + 4 * i + j), at, true));
            m_listObjects.emplace_back(figure);
            Kit::FadeIn(figure, 0.5f);
            Kit::MoveThen(figure, {at.x, 50, at.z});
        }
    }
    Kit::After(this, 1.0f, [this] { OnShowOver(); });
}

void Magic585::OnShowOver()
{
    for (const engine::Ref<engine::GameObject>& figure : m_listObjects) {
        Kit::FadeOut(figure.Get(), 0.5f, {});
    }
    // The fades carry no callback; one timer of the same length ends the skill once instead of
    // eight times.
    Kit::After(this, 0.5f, [this] { UnInitialize(); });
}

void Magic585::UnInitialize()
{
    for (const engine::Ref<engine::GameObject>& figure : m_listObjects) {
        if (figure) {
            engine::Object::Destroy(figure.Get());
        }
    }
    m_listObjects.clear();
    MagicItemBase::UnInitialize();
}
