#pragma once

#include "battle/GeneralControl.h"

// The battle entity of a side's aide: a general in all but his fall, which does not end the duel. He is not
// reborn; he leaves the field inactive and his side fights on.
class GeneralAideControl : public GeneralControl
{
public:
    using GeneralControl::GeneralControl;
    using GeneralControl::OnDamage;

    bool OnDamage(int d, int type) override;
};
