// ArmyControl: what a contact with a foreign city or army leads to, and the automatic duels.
#include "campaign/ArmyControl.h"

#include "campaign/AwardItem.h"
#include "campaign/CityDefenceRule.h"
#include "campaign/DuelChain.h"
#include "campaign/GeneralDuel.h"
#include "campaign/WorldMapControl.h"
#include "data/ArmyInfo.h"
#include "data/CityInfo.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "data/RecordsWorld.h"
#include "data/XMLDataFuben.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/MessageBox.h"
#include "framework/startup/GamePublic.h"

namespace {

DataManager& Store()
{
    return *GamePublic::Instance().DataManager();
}

// The dungeon boxes' texts with their two places filled.
std::string FubenText(std::string text, const XMLDataFuben& row)
{
    for (const auto& [place, value] : {std::pair<std::string, std::string>{"{0}", row.Thing}, {"{1}", row.City}}) {
        // The search goes on behind the inserted text, so a value that itself contains the place
        // mark cannot be replaced over and over. In "x{0}y" the mark is at 1, and after a 4-byte
        // value the search resumes at 5.
        for (size_t at = text.find(place); at != std::string::npos; at = text.find(place, at + value.size())) {
            text.replace(at, place.size(), value);
        }
    }
    return text;
}

} // namespace

// Raises the current values on the general records themselves, so the effect lasts beyond the
// coming battle. Names without a record are skipped.
void ArmyControl::RestoreInFull(const std::vector<std::string>& generals)
{
    for (const std::string& name : generals) {
        if (auto general = Store().GetGeneralInfo(name)) {
            general->SetCurMP(general->BaseMP);
            general->SetCurHP(general->BaseHP);
            general->SetSoldierCur(general->SoldierMax);
            general->SetKnightCur(general->KnightMax);
        }
    }
}

// Picks the outcome by the first case that fits: dungeon, ownerless city, a meeting of the player,
// a god king's city, then automatic duels. The order matters, as an ownerless city must be taken
// before the player's case could open a battle against nobody.
void ArmyControl::Attack(const std::string& cityNameArg, bool isSkip)
{
    // The settlement may take the army off the map and rewrite its goal (which the name may be): the record and
    // the name are held for the whole call.
    const std::shared_ptr<::ArmyInfo> self = m_armyInfo;
    const std::string cityName = cityNameArg;
    std::shared_ptr<CityInfo> city = Store().GetCityInfo(cityName);
    if (!city) {
        engine::Log::Error("ArmyControl Attack: no city " + cityName);
        return;
    }
    GamePublic& game = GamePublic::Instance();
    const std::string& player = game.CurrentKing();
    // The alliance ends with the contact itself, whatever the outcome and even if only the battle
    // set-up opens.
    game.RemoveAlliance(city->King(), self->King);
    bool isWin = false;
    if (game.CheckIsFuben(cityName)) {
        if (self->King == player) {
            AskFuben(cityName);
        }
        isWin = false;
    } else if (city->King().empty()) {
        isWin = true;
    } else if ((city->King() == player || self->King == player) && !isSkip) {
        // When the defence rule holds, the player gets no battle set-up and the army is settled as
        // beaten straight away.
        if (CityDefenceRule::Holds(*self, *city, game.Difficulty(), player)) {
            isWin = false;
        } else {
            // A god king's garrison meets the player at full strength every time, so earlier
            // battles cannot wear it down.
            if (RecordsWorld::IsGodKing(city->King())) {
                RestoreInFull(city->Generals);
            }
            WorldMapControl::Instance().SetWarDialogue(cityName, self);
            // Leaves without a settlement, because the outcome is not known until the battle has
            // been fought.
            return;
        }
    } else if (RecordsWorld::IsGodKing(city->King())) {
        // Such a city does not fall to automatic duels: computer armies lose here, and so does a
        // skipped attack by the player.
        isWin = false;
    } else {
        isWin = DuelChain::AgainstCity(*self, *city, engine::Random::Generator());
    }
    WarResult(self, cityName, isWin);
}

void ArmyControl::AskFuben(const std::string& cityName)
{
    WorldMapControl::Instance().SetIsPauseProperty(true);
    auto found = LuaDataManager::Fuben->find(cityName);
    if (found == LuaDataManager::Fuben->end() || !found->second) {
        return;
    }
    const XMLDataFuben& row = *found->second;
    std::shared_ptr<GeneralInfo> major = Store().GetGeneralInfo(m_armyInfo->Major);
    std::weak_ptr<Entity> self = weak_from_this();
    // The entry depends on what the major carries; the same item in another general's hands does
    // not count.
    if (major && major->Thing == row.Thing) {
        // The answers take no arguments, so the city is kept here before the box opens.
        m_attackCity = cityName;
        MessageBox::Show(
            FubenText("是否消耗一个{0}进入{1}副本？", row),
            [self, this] {
                if (auto alive = self.lock()) {
                    OnFubenEnterOK();
                }
            },
            [self, this] {
                if (auto alive = self.lock()) {
                    OnFubenEnterCancel();
                }
            });
    } else {
        MessageBox::Show(FubenText("主将需要携带{0}才可以进入{1}副本！", row), [self, this] {
            if (auto alive = self.lock()) {
                OnFubenTipsOK();
            }
        });
    }
}

void ArmyControl::Attack(const std::shared_ptr<::ArmyInfo>& enemyArg, bool isSkip)
{
    // The argument may be an entry of the store's army list, which the settlement grows.
    const std::shared_ptr<::ArmyInfo> enemy = enemyArg;
    if (!enemy) {
        return;
    }
    // Holds this army's record for the whole call, since a settlement may remove the army and its
    // controller with it.
    const std::shared_ptr<::ArmyInfo> self = m_armyInfo;
    GamePublic& game = GamePublic::Instance();
    game.RemoveAlliance(enemy->King, self->King);
    const std::string& player = game.CurrentKing();
    // It is enough that either side is the player's; with isSkip the meeting goes to the automatic
    // duels like any other.
    if ((self->King == player || enemy->King == player) && !isSkip) {
        WorldMapControl::Instance().SetWarDialogue(self, enemy);
        return;
    }
    // WarResult expects the winner first, so the two records change places when the result is not
    // 1.
    if (CheckArmyResult(*self, *enemy) == 1) {
        WarResult(self, enemy);
    } else {
        WarResult(enemy, self);
    }
}

// The rules of the duels are DuelChain's; this passes on the engine's shared generator, as the two
// functions below do for their own rules.
int ArmyControl::CheckArmyResult(const ::ArmyInfo& army, const ::ArmyInfo& enemy)
{
    return DuelChain::CheckArmyResult(army, enemy, engine::Random::Generator());
}

void ArmyControl::WarResult(GeneralInfo& winner, GeneralInfo& loser, int damager)
{
    GeneralDuel::Settle(winner, loser, damager, engine::Random::Generator());
}

std::string ArmyControl::GetAwardItem(int isDropFlag, int normalFlag)
{
    return AwardItem::GetAwardItem(isDropFlag, normalFlag, engine::Random::Generator());
}
