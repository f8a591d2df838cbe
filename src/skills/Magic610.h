#pragma once

#include "skills/MagicItemBase.h"

#include <string>

// Three skills of the caster's side started one after another; they join as members of a combination and outlive
// this one.
class Magic610 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_magicID1 = "96";
    std::string m_magicID2 = "102";
    std::string m_magicID3 = "78";
};
