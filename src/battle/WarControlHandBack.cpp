/*
 * Closes a battle: the generals of both sides become active again, the result is handed to the
 * armies and cities that fought, and the world map is entered from the fade's callback. It relies
 * on WarResult having been set by OnWarResult.
 */
#include "battle/BattleHandBack.h"
#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "framework/FadePanel.h"
#include "framework/startup/GamePublic.h"
#include "framework/startup/GameStatesManager.h"

namespace {

void ActivateAll(const std::vector<std::string>* generals)
{
    // A battle entered without inputs (the first scene) has no lists.
    DataManager* store = GamePublic::Instance().DataManager().get();
    if (generals == nullptr || store == nullptr) {
        return;
    }
    for (const std::string& name : *generals) {
        if (std::shared_ptr<GeneralInfo> general = store->Generals().Find(name)) {
            general->IsActive = true;
        }
    }
}

} // namespace

void WarControl::WarOverResult()
{
    // This also lifts the mark that OnWarResult put on the losing general, if his name is on a
    // list.
    ActivateAll(GetGenerals(static_cast<int>(Side::Left)));
    ActivateAll(GetGenerals(static_cast<int>(Side::Right)));

    // Without a result nothing is handed back, yet the fade still leads to the map.
    if (WarResult != WarResultEnum::None) {
        const bool won = WarResult == WarResultEnum::Win;
        switch (WarType) {
        case WarTypeEnum::CityBeAttacked:
            // The last argument is true when the army won: here the left army attacks, so a right
            // victory passes false.
            BattleHandBack::ArmyAgainstCity(LeftArmy, RightCity, !won);
            break;
        case WarTypeEnum::AttackCity:
            BattleHandBack::ArmyAgainstCity(RightArmy, LeftCity, won);
            break;
        case WarTypeEnum::ArmyEncounters:
            if (won) {
                // The winner's army goes first.
                BattleHandBack::ArmyAgainstArmy(RightArmy, LeftArmy);
            } else {
                BattleHandBack::ArmyAgainstArmy(LeftArmy, RightArmy);
            }
            break;
        case WarTypeEnum::None:
            break;
        }
    }

    FadePanel::Instance().FadeOut(1, [] {
        if (const std::shared_ptr<GameStatesManager>& states = GamePublic::Instance().GameStatesManager()) {
            states->ChangeState("WorldMapState");
        }
    });
}
