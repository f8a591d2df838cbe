#pragma once

#include "skills/MagicItemBase.h"

// A skill written in Lua: the table named by the skill's SCRIPT gets Initialize(side, magicID) when the skill
// starts and Update() on every frame, and ends the skill itself through MagicControl OnMagicOver.
class Magic501 : public MagicItemBase
{
public:
    void Init(const std::string& magicID, int side) override;
    // A table with neither function would never end the skill: it ends when the camera reaches the caster.
    void OnMoveToGeneralFinish() override;

    std::string m_script;

protected:
    void Update() override;

private:
    bool m_hasUpdate = false;
    bool m_hasNeither = false;
};
