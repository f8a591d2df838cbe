#pragma once

#include "framework/Singleton.h"

// The special-kill controller of a duel; a fresh instance is made for every duel. It knows no special kill yet.
class MagicExtendControl : public Singleton<MagicExtendControl>
{
};
