#pragma once

#include "skills/MagicItemBase.h"

class XMLDataMagicGroup;

// A skill group: starts up to three member skills one after another, each joining the cast as a combo member,
// and ends its own entry after the last one it starts.
class MagicGroup : public MagicItemBase
{
public:
    void Init(const std::string& magicID, int side) override;
    void OnMoveToGeneralFinish() override;

    std::shared_ptr<XMLDataMagicGroup> m_dataMagicGroup;

private:
    engine::Routine StartMembers();
};
