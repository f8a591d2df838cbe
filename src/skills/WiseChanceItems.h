#pragma once

#include "skills/WiseItemBase.h"

// The strategist skills that take effect on one roll and set one flag or halve one value.

// Chaos in the enemy ranks on a roll of 50 or more; the enemy general loses 10 morale per level. The flag is
// cleared at the end of the duel, also after a failed roll.
class Wise015 : public WiseItemBase
{
public:
    Wise015(int side, int level);
    void UnInitialize() override;
};

// The own soldiers advance toward the enemy at set-up, on a roll of 50 or more.
class Wise023 : public WiseItemBase
{
public:
    Wise023(int side, int level);
};

// The own soldiers encircle the enemy general at set-up, on a roll of 50 or more.
class Wise026 : public WiseItemBase
{
public:
    Wise026(int side, int level);
};

// The own soldiers take the formation "玄", on a roll of 50 or more.
class Wise029 : public WiseItemBase
{
public:
    Wise029(int side, int level);
};

// As Wise029.
class Wise031 : public WiseItemBase
{
public:
    Wise031(int side, int level);
};

// An easy escape for the own side, on a roll of 49 or less; the scripts read the flag.
class Wise033 : public WiseItemBase
{
public:
    Wise033(int side, int level);
};

// The enemy side's general skills are sealed, on a roll of 49 or less.
class Wise059 : public WiseItemBase
{
public:
    Wise059(int side, int level);
};

// The duel is fought without soldiers, on a roll of 39 or less.
class Wise070 : public WiseItemBase
{
public:
    Wise070(int side, int level);
};

// The enemy general's HP halved, on a roll of 50 or more.
class Wise076 : public WiseItemBase
{
public:
    Wise076(int side, int level);

    std::shared_ptr<GeneralInfo> m_generalInfo;
};

// The enemy general's MP halved, on a roll of 50 or more.
class Wise077 : public WiseItemBase
{
public:
    Wise077(int side, int level);

    std::shared_ptr<GeneralInfo> m_generalInfo;
};
