#pragma once

#include "engine/core/GameObject.h"
#include "skills/MagicItemBase.h"

#include <string>

// A light on the enemy general and two blows of half the skill's attack on him, the second a tenth of a second
// after the first; the skill ends when the light has faded.
class Magic537 : public MagicItemBase
{
public:
    void OnMoveToGeneralFinish() override;

    std::string m_sequeue = "15008";
    engine::Ref<engine::GameObject> m_go;

protected:
    void Update() override {}

private:
    engine::Routine CreateLights();
};
