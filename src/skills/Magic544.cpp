/*
 * Pairs each skill id with its own delay and leaves the starting to StartInTurn.
 */
#include "skills/Magic544.h"

void Magic544::OnMoveToGeneralFinish()
{
    MagicItemBase::OnMoveToGeneralFinish();
    StartRoutine(StartInTurn({{0.3, m_magicID1}, {2.0, m_magicID2}, {1.0, m_magicID3}}));
}
