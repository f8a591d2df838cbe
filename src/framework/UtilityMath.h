#pragma once

// The integer arithmetic of Utility.
struct UtilityMath
{
    // The remainder of the truncating division, with the sign of num; num when mod is 0; 0 when mod is -1.
    static int MathMod(int num, int mod);
};
