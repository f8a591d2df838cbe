#pragma once

#include "skills/WiseItemBase.h"

// Persuades the enemy general to surrender; the scripts read the outcome.
class Wise032 : public WiseItemBase
{
public:
    Wise032(int side, int level);

    // Never in an event duel or a duel without soldiers, nor for a king, a god king's man, a general bound to
    // his king or of a king's blood; then two rolls, against his constancy and his loyalty.
    bool IsSurrenderSuccess(const GeneralInfo& enemyInfo);
};
