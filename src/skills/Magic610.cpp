#include "skills/Magic610.h"

#include "skills/MagicControl.h"

void Magic610::OnMoveToGeneralFinish()
{
    StartRoutine(UpdateEnum());
}

engine::Routine Magic610::UpdateEnum()
{
    co_await engine::WaitForSeconds(0.3);
    CreateMagic(m_magicID1);
    co_await engine::WaitForSeconds(0.5);
    CreateMagic(m_magicID2);
    co_await engine::WaitForSeconds(2.0);
    CreateMagic(m_magicID3);
    UnInitialize();
}

void Magic610::CreateMagic(const std::string& magicID)
{
    MagicControl::Instance().SetMagic(magicID, Side());
}
