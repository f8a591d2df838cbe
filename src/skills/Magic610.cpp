/*
 * Chains three skills through one routine, each id paired with its time.
 */
#include "skills/Magic610.h"

void Magic610::OnMoveToGeneralFinish()
{
    StartRoutine(StartInTurn({{0.3, m_magicID1}, {0.5, m_magicID2}, {2.0, m_magicID3}}));
}
