#include "battle/GeneralAideControl.h"

#include "data/GeneralInfo.h"

bool GeneralAideControl::OnDamage(int d, int type)
{
    if (std::optional<bool> result = DamageUntilFall(d, type)) {
        return *result;
    }
    // Inactive, he is no longer chosen for this battle's later duels; the HUD hides his panel when it shows one.
    Fall([this] { m_generalInfo->IsActive = false; });
    return true;
}
