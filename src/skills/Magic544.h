#pragma once

#include "skills/MagicItemBase.h"

#include <string>

// A fixed combination: three skills of the table started one after another, each joining this cast; it shows
// and strikes nothing itself.
class Magic544 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_magicID1 = "25";
    std::string m_magicID2 = "108";
    std::string m_magicID3 = "43";

protected:
    void Update() override {}
};
