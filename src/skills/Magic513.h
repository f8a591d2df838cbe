#pragma once

#include "engine/core/Component.h"
#include "skills/MagicItemBase.h"

#include <string>

// Blocks dropped in the middle of the field: they outlive the skill, which ends half a second after they appear,
// and each strikes the men around it on every frame until it has struck in three frames.
class Magic513 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    int m_num[3] = {3, 5, 10};
    std::string m_sequeue = "51001";

protected:
    void Update() override {}

private:
    void CreateBlocks();
};

// One block of Magic513 on the field: it strikes the enemy of its side around itself on every frame, and goes once
// it has struck in m_life frames. A block that never meets anyone stays until the field goes.
class Magic513Block : public engine::Component
{
public:
    void Init(int side, int attack);

    int m_side = 0;
    int m_attack = 0;
    int m_life = 3;

protected:
    void Update() override;
};
