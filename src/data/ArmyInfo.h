#pragma once

#include "data/ArmyControlEnums.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"

#include <string>
#include <vector>

class ArmyControl;

// The record of one army marching on the world map. Its lists are filled by the code that creates and moves it.
class ArmyInfo
{
public:
    std::string King;
    std::string CityFrom;
    // May be empty.
    std::string CityTo;
    std::string Major;
    std::string Wise;
    int Money = 0;
    ArmyControlEnums::State State = ArmyControlEnums::State::Standby;
    ArmyControlEnums::Direction Direction = ArmyControlEnums::Direction::LeftUp;
    engine::Vector3 Position;
    engine::Vector3 NextPosition;
    // The commander at index 0.
    std::vector<std::string> Generals;
    std::vector<std::string> Prisons;
    std::vector<engine::Vector3> Route;
    // Present while the world map shows the army; not owned by the record.
    engine::Ref<ArmyControl> ArmyCtrl;

    // Foot soldiers and cavalry of the army's generals.
    int SoldierNum() const;

    // Re-picks commander and strategist: a commander no longer in the army is replaced by the strongest general
    // (the army's king wins over any stronger one before him), the commander goes to index 0, and a strategist no
    // longer in the army is replaced by the cleverest. An army without generals keeps both.
    void FindMajorWise();
};
