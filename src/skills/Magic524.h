#pragma once

#include "skills/Magic509.h"

// Reinforcements that enter at the enemy's edge of the field, behind the enemy army and facing its back; no sound.
class Magic524 : public Magic509
{
public:
    Magic524() : Magic509(kEnemyEdge) {}
};
