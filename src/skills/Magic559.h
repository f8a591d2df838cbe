#pragma once

#include "skills/MagicItemBase.h"

#include <memory>
#include <vector>

// Burning oxen charging straight through the enemy army, 800 along the field at 200 a second, burning what they
// pass; the skill ends when the last ox has arrived.
class Magic559 : public MagicItemBase
{
public:
    // One ox with its two fires.
    class CowControl;

    Magic559();
    ~Magic559() override;

    void OnMoveToGeneralFinish() override;

    // 1 while the oxen run.
    int m_state = 0;
    std::vector<std::unique_ptr<CowControl>> m_cowControl;
    int m_num[3] = {4, 8, 12};

protected:
    void Update() override;

private:
    void CreateCows();
};
