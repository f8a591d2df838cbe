#include "framework/UtilityMath.h"

int UtilityMath::MathMod(int num, int mod)
{
    if (mod == 0) {
        return num;
    }
    if (mod == -1) {
        return 0; // also keeps the lowest integer from overflowing
    }
    return num % mod;
}
