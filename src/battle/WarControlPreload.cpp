/*
 * Loads the sprites a battle needs before it starts and reports the progress to the ready screen.
 * The routine first gathers paths into m_warResource, from the rows of both generals, their
 * weapons and horses, and their soldiers. It then loads the paths one by one, giving up the frame
 * whenever loading has held it too long. Missing records or tables only shorten the list, so the
 * routine still runs to its end.
 */
#include "battle/BattleItems.h"
#include "battle/BattleScripts.h"
#include "battle/WarControl.h"
#include "data/DataForce.h"
#include "data/DataItem.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/TextTools.h"
#include "framework/AnimationComponent.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"
#include "framework/TimerManager.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseControl.h"

#include <charconv>
#include <cmath>

namespace {

// The marks of the frame scripts that name no sprite.
bool IsFrameMark(std::string_view piece)
{
    return piece.starts_with('#') || piece.starts_with("@%") || piece.starts_with('$') || piece.starts_with('!') ||
           piece == AnimationComponent::SCROVER;
}

// Reads the leading digits and does not throw: "12a" gives 12, while text without a leading
// number, or with one too large for an int, gives 0.
int IntegerOf(std::string_view text)
{
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

template <class Row> void LoadAnimations(WarControl& war, const std::shared_ptr<Row>& row, bool withWin)
{
    if (row == nullptr) {
        return;
    }
    for (const std::string* anim :
         {&row->Wait, &row->Walk, &row->Attack, &row->Attack2, &row->Attack3, &row->Attack4, &row->Attack5,
          &row->Attack6, &row->Attack7, &row->Attack8, &row->Spell1, &row->Spell2, &row->Shot1, &row->Shot2,
          &row->Shot3, &row->Defense, &row->Pain, &row->Death}) {
        war.LoadResource(row->Directory, *anim);
    }
    // Lets row types that have no Win field compile with the same template; where the field
    // exists, the caller still decides.
    if constexpr (requires { row->Win; }) {
        if (withWin) {
            war.LoadResource(row->Directory, row->Win);
        }
    }
}

} // namespace

// Turns one frame script into sprite paths. With "a, #2, b" the pieces are trimmed, "#2" is
// dropped as a mark, and the folder is put before "a" and "b". Paths are appended without a check
// for repeats.
void WarControl::LoadResource(const std::string& directory, const std::string& animString)
{
    const std::string folder = AnimationComponent::SpriteFolder(directory);
    for (const std::string& raw : engine::TextTools::SplitToStrings(animString, ',')) {
        std::string_view piece = engine::TextTools::TrimAscii(raw);
        if (!IsFrameMark(piece)) {
            m_warResource.push_back(folder + std::string(piece));
        }
    }
}

void WarControl::PreLoadResource()
{
    TimerManager::Instance()->StartRoutine(PreloadRoutine());
}

void WarControl::PreloadGeneral(const std::string& name, int typeStart, bool writesReplacement)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    std::shared_ptr<GeneralInfo> general = store != nullptr ? store->Generals().Find(name) : nullptr;
    if (general == nullptr) {
        return;
    }
    const std::string who = "WarControl PreLoadResource";
    std::shared_ptr<DataItem> weapon =
        battle_items::ShownItem(who, general->Name, general->Weapon, battle_items::ItemOf(general->Weapon),
                                LuaDataManager::ThingsWeapon, "JEWEL_WEAPON");
    std::shared_ptr<DataItem> horse =
        battle_items::ShownItem(who, general->Name, general->Horse, battle_items::ItemOf(general->Horse),
                                LuaDataManager::ThingsHorse, "JEWEL_HORSE");
    // Asked for only on the right side: the record then names the items that were actually found.
    // The left general's record keeps its own names.
    if (writesReplacement) {
        if (weapon != nullptr) {
            general->Weapon = weapon->Name;
        }
        if (horse != nullptr) {
            general->Horse = horse->Name;
        }
    }
    const auto& config = GlobalConfig::Data;
    if (config != nullptr && LuaDataManager::ThingsGeneral != nullptr) {
        // Types count from 1, each taking a block of GeneralTypeStep keys, and the weapon type
        // picks the place in the block. With a start of 1000, a step of 10, type 3 and weapon type
        // "2" the key is 1000 + 20 + 2 = 1022. Without a weapon the last part is 0.
        const int key = typeStart + config->GeneralTypeStep * (general->Type - 1) +
                        (weapon != nullptr ? IntegerOf(weapon->WeaponType) : 0);
        LoadAnimations(*this, LuaDataManager::ThingsGeneral->GetInfoByName(std::to_string(key)), true);
    }
    if (weapon != nullptr && LuaDataManager::ThingsWeapon != nullptr) {
        LoadAnimations(*this, LuaDataManager::ThingsWeapon->GetInfoByName(weapon->WeaponObject), false);
    }
    if (horse != nullptr && LuaDataManager::ThingsHorse != nullptr) {
        LoadAnimations(*this, LuaDataManager::ThingsHorse->GetInfoByName(horse->WeaponObject), false);
    }
}

// Covers the one force the general uses. The left side takes the force's RedID row and the right
// its BlueID row, and anything missing on the way ends the work quietly.
void WarControl::PreloadSoldiers(const std::string& generalName, bool isLeft)
{
    DataManager* store = GamePublic::Instance().DataManager().get();
    std::shared_ptr<GeneralInfo> general = store != nullptr ? store->Generals().Find(generalName) : nullptr;
    if (general == nullptr || LuaDataManager::Force == nullptr || LuaDataManager::ThingsSoldier == nullptr) {
        return;
    }
    auto force = LuaDataManager::Force->GetInfoByName<DataForce>(general->UseForce);
    if (force == nullptr) {
        return;
    }
    auto row = LuaDataManager::ThingsSoldier->GetInfoByName(std::to_string(isLeft ? force->RedID : force->BlueID));
    if (row == nullptr) {
        return;
    }
    for (const std::string* anim :
         {&row->Wait, &row->Walk, &row->Attack, &row->Win, &row->Defense, &row->Death, &row->Pain}) {
        LoadResource(row->Directory, *anim);
    }
}

engine::Routine WarControl::PreloadRoutine()
{
    // LoadResource only appends, so paths of an earlier battle would be loaded again without this.
    m_warResource.clear();
    CallBattleScript("BattleReadyControl.SetProgress", {engine::Value("0%")});
    const auto& config = GlobalConfig::Data;
    PreloadGeneral(m_generalNameLeft, config != nullptr ? config->GeneralTypeRedStart : 0, false);
    PreloadGeneral(m_generalNameRight, config != nullptr ? config->GeneralTypeGreenStart : 0, true);
    PreloadSoldiers(m_generalNameLeft, true);
    PreloadSoldiers(m_generalNameRight, false);
    CallBattleScript("BattleReadyControl.SetProgress", {engine::Value("10%")});

    double mark = engine::Time::realtimeSinceStartup();
    // The paths are copied: the scripts may start another loading meanwhile.
    const std::vector<std::string> paths = m_warResource;
    const double count = static_cast<double>(paths.size());
    for (size_t i = 0; i < paths.size(); ++i) {
        ResourcesManager::Instance().Load<engine::Sprite>(paths[i]);
        // Loading blocks the frame, so after more than a tenth of a second the routine waits for
        // the frame's end, which lets the new percentage be drawn.
        if (engine::Time::realtimeSinceStartup() - mark > 0.1) {
            mark = engine::Time::realtimeSinceStartup();
            co_await engine::WaitForEndOfFrame{};
            // Gathering took the first 10 percent and loading shares the other 90: path 50 of 200
            // gives 32. As i stays below the count, the figure stays below 100.
            const int percent = static_cast<int>(std::floor(static_cast<double>(i) / count * 90 + 10));
            CallBattleScript("BattleReadyControl.SetProgress", {engine::Value(std::to_string(percent) + "%")});
        }
    }
    WiseControl::Instance().ShowHiddenAttributesWord();
    co_await engine::NextFrame{};
}
