#include "skills/Magic544.h"

#include "skills/MagicControl.h"

void Magic544::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    StartRoutine(Combination());
}

engine::Routine Magic544::Combination()
{
    co_await engine::WaitForSeconds(0.3);
    CreateMagic(m_magicID1);
    co_await engine::WaitForSeconds(2.0);
    CreateMagic(m_magicID2);
    co_await engine::WaitForSeconds(1.0);
    CreateMagic(m_magicID3);
    UnInitialize();
}

void Magic544::CreateMagic(const std::string& magicID)
{
    MagicControl::Instance().SetMagic(magicID, Side());
}
