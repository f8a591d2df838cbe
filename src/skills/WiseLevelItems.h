#pragma once

#include "skills/WiseItemBase.h"

// The strategist skills that always succeed and change one thing by their level, or one fixed thing.

// Own general's morale +15 / +25 / +40.
class Wise001 : public WiseItemBase
{
public:
    Wise001(int side, int level);
};

// Enemy general's morale -15 / -25 / -40.
class Wise002 : public WiseItemBase
{
public:
    Wise002(int side, int level);
};

// Enemy general's spirit -15 / -25 / -40 (not below 0); a spirit below 60 then costs him morale, at any level.
class Wise004 : public WiseItemBase
{
public:
    Wise004(int side, int level);
};

// Own general's tiredness -15 / -25 / -40.
class Wise005 : public WiseItemBase
{
public:
    Wise005(int side, int level);
};

// Enemy general's loyalty -8 / -15 / -25, unless he is bound to his king, of his blood or a king himself.
class Wise006 : public WiseItemBase
{
public:
    Wise006(int side, int level);
};

// The enemy side's sword gauge grows 1 / 2 / 3 slower.
class Wise007 : public WiseItemBase
{
public:
    Wise007(int side, int level);
};

// The own side's sword gauge keeps 15 / 25 / 45 after a general skill.
class Wise008 : public WiseItemBase
{
public:
    Wise008(int side, int level);
};

// The own side's sword gauge grows 1 / 2 / 3 faster.
class Wise009 : public WiseItemBase
{
public:
    Wise009(int side, int level);
};

// The own side may feign a defeat.
class Wise010 : public WiseItemBase
{
public:
    Wise010(int side, int level);
};

// The own side's soldiers are tougher by the level.
class Wise016 : public WiseItemBase
{
public:
    Wise016(int side, int level);
};

// The own side's soldiers strike harder: 2 / 3 / 5.
class Wise017 : public WiseItemBase
{
public:
    Wise017(int side, int level);
};

// The own side earns more experience, by the level. Nothing to give back.
class Wise021 : public WiseItemBase
{
public:
    Wise021(int side, int level);
    void UnInitialize() override {}
};

// Own general's loyalty +15.
class Wise072 : public WiseItemBase
{
public:
    Wise072(int side, int level);
};

// Own general's troops filled up.
class Wise073 : public WiseItemBase
{
public:
    Wise073(int side, int level);
};

// One lost duel forgotten for the own general.
class Wise078 : public WiseItemBase
{
public:
    Wise078(int side, int level);

    std::shared_ptr<GeneralInfo> m_generalInfo;
};
