#pragma once

#include "framework/Singleton.h"

// The special-kill controller of a duel; a fresh instance is made for every duel. It knows no special kill yet.
class MagicExtendControl : public Singleton<MagicExtendControl>
{
public:
    // Decides and starts a special kill for the general of the side; none starts yet.
    bool CheckIsCanRelease(int side)
    {
        (void)side;
        return false;
    }
};
