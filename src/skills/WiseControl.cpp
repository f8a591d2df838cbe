/*
 * Runs the strategist skills of a duel from set-up to clean-up. Initialize first settles skill 24
 * for both sides, then creates each permitted side's items, whose constructors apply their
 * effects, and scans the own general's hidden-skill rows, queueing a message for each that fires.
 * ShowHiddenAttributesWord hands these messages to the scripts one per call and finally enters the
 * battle. Update drives the listed items, and UnInitialize reverses them and empties the lists.
 * Names and message texts sit in two parallel lists.
 */
#include "skills/WiseControl.h"

#include "battle/WarControl.h"
#include "data/DataManager.h"
#include "data/GeneralInfo.h"
#include "data/LuaDataManager.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "framework/LuaFunctionHelper.h"
#include "framework/UtilityText.h"
#include "framework/startup/GamePublic.h"
#include "skills/WiseItemBase.h"

#include <algorithm>

namespace {

constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr size_t kShownMessages = 3;
// Stands in for a missing chance list. A null pointer would instead mean the even roll of
// ScanHiddenRow, so a row without chances must pass this empty list, and its skills are skipped.
const std::vector<int> kNoChances;

std::shared_ptr<DataWise> WiseRow(const std::string& key)
{
    const auto& table = LuaDataManager::Wise;
    return table != nullptr && table->Data() != nullptr ? table->Data()->Find(key) : nullptr;
}

std::shared_ptr<GeneralInfo> GeneralNamed(const std::string& name)
{
    const std::shared_ptr<DataManager>& store = GamePublic::Instance().DataManager();
    return store != nullptr && !name.empty() ? store->GetGeneralInfo(name) : nullptr;
}

// Null for a table that is not loaded, an empty key or an absent row, so callers need only test
// the returned row.
template <class Table> auto RowOf(const std::shared_ptr<Table>& table, const std::string& key)
{
    using Row = typename Table::mapped_type;
    if (table == nullptr || key.empty()) {
        return Row();
    }
    auto it = table->find(key);
    return it == table->end() ? Row() : it->second;
}

// The hidden skills a general carries himself and through his weapon, horse and thing, in this order.
std::vector<std::vector<std::string>> CarriedHiddenSkills(const GeneralInfo& general)
{
    std::vector<std::vector<std::string>> lists;
    if (auto row = RowOf(LuaDataManager::GeneralHiddenAttributes, general.Name); row && row->Wise) {
        lists.push_back(*row->Wise);
    }
    for (const std::string* item : {&general.Weapon, &general.Horse, &general.Thing}) {
        if (auto row = RowOf(LuaDataManager::ObjectHiddenAttributes, *item); row && row->Wise) {
            lists.push_back(*row->Wise);
        }
    }
    return lists;
}

// Looks only at the general's own row and those of his three items. A skill granted by his title
// is not found here, although GetHiddenAttributes scans that row too.
bool CarriesHiddenSkill(const GeneralInfo& general, const std::string& id)
{
    for (const std::vector<std::string>& list : CarriedHiddenSkills(general)) {
        if (std::find(list.begin(), list.end(), id) != list.end()) {
            return true;
        }
    }
    return false;
}

std::string OwnGeneralName(int side)
{
    const WarControl& war = WarControl::Instance();
    // Any side other than 1 is taken as Right.
    return side == kLeft ? war.m_generalNameLeft : war.m_generalNameRight;
}

} // namespace

WiseControl::WiseControl() = default;
WiseControl::~WiseControl() = default;

// At most one side can dissolve the other, as Right is tested only after Left has failed. The side
// that was dissolved gets no items and no messages, and its success flag ends false. For the other
// side, the strategist's skill comes before the hidden ones, so hidden skills work on values it
// has already changed.
void WiseControl::Initialize()
{
    IsWiseSkillSuccessLeft = true;
    IsWiseSkillSuccessRight = true;
    IsHuajieSuccessLeft = false;
    IsHuajieSuccessRight = false;

    // Both tests must finish before any item is made: effects are applied on construction, so a
    // Right success found later could no longer hold back Left's skills.
    CheckHuajie(kLeft);
    if (!IsHuajieSuccessLeft) {
        CheckHuajie(kRight);
    }

    if (IsHuajieSuccessRight) {
        IsWiseSkillSuccessLeft = false;
    } else {
        if (!GetWiseItem(kLeft)) {
            IsWiseSkillSuccessLeft = false;
        }
        GetHiddenAttributes(kLeft);
    }

    if (IsHuajieSuccessLeft) {
        IsWiseSkillSuccessRight = false;
        return;
    }
    if (!GetWiseItem(kRight)) {
        IsWiseSkillSuccessRight = false;
    }
    GetHiddenAttributes(kRight);
}

void WiseControl::UnInitialize()
{
    // Last made, first undone, because a later item may have computed its change from values an
    // earlier one had altered.
    for (auto* list : {&m_wiseItemLeft, &m_wiseItemRight}) {
        for (auto it = list->rbegin(); it != list->rend(); ++it) {
            (*it)->UnInitialize();
        }
    }
    m_wiseItemLeft.clear();
    m_wiseItemRight.clear();
    m_HiddenAttributesGeneralName.clear();
    m_HiddenAttributesWords.clear();
}

void WiseControl::Update()
{
    for (auto* list : {&m_wiseItemLeft, &m_wiseItemRight}) {
        for (const auto& item : *list) {
            item->Update();
        }
    }
}

int WiseControl::GetWiseSkill(int side) const
{
    // A side without a strategist counts as one whose skill is a plain item.
    std::shared_ptr<GeneralInfo> wise = GeneralNamed(WarControl::Instance().GetWiseName(side));
    return wise != nullptr ? wise->UseWiseSkill : 0;
}

int WiseControl::GetWiseIntellect(int side) const
{
    std::shared_ptr<GeneralInfo> wise = GeneralNamed(WarControl::Instance().GetWiseName(side));
    return wise != nullptr ? wise->Intellect : 0;
}

bool& WiseControl::IsHuajieSuccess(int side)
{
    return side == kLeft ? IsHuajieSuccessLeft : IsHuajieSuccessRight;
}

// A side has up to two tries: one if its strategist's skill is 24, and, if that fails, one if its
// general or his items carry "24". Several items with "24" still give a single try. The result of
// MakeItemOfClass is used unchecked, which holds because the factory has a class for 24.
void WiseControl::CheckHuajie(int side)
{
    // The items made here only test; no list keeps them.
    bool dissolved = GetWiseSkill(side) == 24 && MakeItemOfClass(24, side, 0)->IsSuccess();
    if (!dissolved) {
        std::shared_ptr<GeneralInfo> own = GeneralNamed(OwnGeneralName(side));
        if (own == nullptr || !CarriesHiddenSkill(*own, "24")) {
            return;
        }
        dissolved = MakeItemOfClass(24, side, 0)->IsSuccess();
    }
    if (dissolved) {
        IsHuajieSuccess(side) = true;
    }
}

bool WiseControl::GetWiseItem(int side)
{
    const int id = GetWiseSkill(side);
    if (id == 24) {
        // Skill 24 was already rolled in CheckHuajie; making the item again here would roll it a
        // second time.
        return IsHuajieSuccess(side);
    }
    return GetWiseItem(side, id)->IsSuccess();
}

// The row supplies the level, and the item's constructor has already applied the effect when the
// item is listed. An item that failed its roll is listed too, so its Update and UnInitialize still
// run.
std::shared_ptr<WiseItemBase> WiseControl::GetWiseItem(int side, int wiseSkillID)
{
    std::shared_ptr<DataWise> row = WiseRow(std::to_string(wiseSkillID));
    std::shared_ptr<WiseItemBase> item =
        row != nullptr ? MakeItemOfClass(wiseSkillID, side, UtilityText::GetDataInt(row->WiseLevel)) : nullptr;
    if (item == nullptr) {
        // The plain item reports success, so a side without a strategist keeps its success flag
        // true. It changes nothing and needs no place in the list.
        return std::make_shared<WiseItemBase>(side, 1);
    }
    (side == kLeft ? m_wiseItemLeft : m_wiseItemRight).push_back(item);
    return item;
}

// Scans up to five rows: the general's own, weapon, horse, thing and title. Each is scanned on its
// own, so one side can fire several hidden skills.
void WiseControl::GetHiddenAttributes(int side)
{
    std::shared_ptr<GeneralInfo> general = GeneralNamed(OwnGeneralName(side));
    if (general == nullptr) {
        return;
    }
    if (auto row = RowOf(LuaDataManager::GeneralHiddenAttributes, general->Name); row && row->Wise) {
        ScanHiddenRow(side, *general, row->Name, *row->Wise, row->Chance ? &*row->Chance : &kNoChances, "");
    }
    for (const std::string* item : {&general->Weapon, &general->Horse, &general->Thing}) {
        if (auto row = RowOf(LuaDataManager::ObjectHiddenAttributes, *item); row && row->Wise) {
            ScanHiddenRow(side, *general, row->Name, *row->Wise, row->Chance ? &*row->Chance : &kNoChances, *item);
        }
    }
    if (auto row = RowOf(LuaDataManager::GeneralPromotion, general->Title); row && row->Wise) {
        ScanHiddenRow(side, *general, row->Title, *row->Wise, nullptr, "");
    }
}

// Tries the entries in order and stops at the first whose roll passes and whose item also
// succeeds, so a row gives at most one such skill. An entry that fails either test lets the next
// one try.
void WiseControl::ScanHiddenRow(int side, const GeneralInfo& general, const std::string& rowName,
                                const std::vector<std::string>& wise, const std::vector<int>* chances,
                                const std::string& itemName)
{
    bool loggedShortChances = false;
    for (size_t i = 0; i < wise.size(); ++i) {
        const std::string& entry = wise[i];
        if (entry.empty()) {
            continue;
        }
        // Without its row the message cannot be built: the entry is left out before any roll.
        if (WiseRow(entry) == nullptr) {
            engine::Log::Warning("Hidden strategist skill " + entry + " of " + rowName +
                                 " has no strategist-skill row; it is skipped");
            continue;
        }
        // Skill 24 was settled before this scan, so it is only reported here, in the general's
        // form even when an item carries it. It does not end the scan.
        if (entry == "24") {
            if (IsHuajieSuccess(side)) {
                QueueMessage(side, general, entry, "");
            }
            continue;
        }
        int roll = 0;
        bool passes = false;
        if (chances == nullptr) {
            roll = engine::Random::Range(0, 100);
            passes = roll <= 49;
        } else if (i < chances->size()) {
            roll = engine::Random::Range(0, 100);
            // The chance at the same index belongs to the entry: 30 passes on rolls 0 to 29, 0 on
            // none and 100 on all.
            passes = roll < (*chances)[i];
        } else {
            if (!loggedShortChances) {
                engine::Log::Warning("Hidden strategist skills of " + rowName +
                                     " have fewer chances than skills; the skills without one are skipped");
                loggedShortChances = true;
            }
            continue;
        }
        // The roll comes first because making the item applies its effect. The item may then roll
        // again for itself: an entry with chance 50 whose class also needs 50 or more fires about
        // a quarter of the time.
        if (passes && GetWiseItem(side, UtilityText::GetDataInt(entry))->IsSuccess()) {
            QueueMessage(side, general, entry, itemName);
            return;
        }
    }
}

// Adds one entry to each list, keeping a name and its text at the same index. The id must have a
// strategist-skill row, since its NAME is read unchecked; ScanHiddenRow makes sure of that.
void WiseControl::QueueMessage(int side, const GeneralInfo& general, const std::string& id, const std::string& itemName)
{
    const bool right = side != kLeft;
    std::string text;
    // The wording treats Right as "我方" and Left as "敌方".
    if (itemName.empty()) {
        text = std::string(right ? "我方武将 " : "敌方武将 ") + general.Name;
    } else {
        text = std::string(right ? "我方物品 " : "敌方物品 ") + itemName;
    }
    const std::shared_ptr<DataManager>& store = GamePublic::Instance().DataManager();
    const std::string description = store != nullptr ? store->GetWiseDescription(UtilityText::GetDataInt(id)) : "";
    text += " 触发隐藏技能 " + WiseRow(id)->NAME + ", " + description;
    m_HiddenAttributesGeneralName.push_back(general.Name);
    m_HiddenAttributesWords.push_back(text);
}

void WiseControl::ShowHiddenAttributesWord()
{
    if (m_hasEnteredWar) {
        // A message dismissed twice: a second entry would tear the new field down and build it again.
        engine::Log::Warning("ShowHiddenAttributesWord: the battle has already been entered");
        return;
    }
    if (m_HiddenAttributesWords.empty()) {
        // Set before the call, so that a further call made while the battle is being entered
        // returns at once.
        m_hasEnteredWar = true;
        WarControl::Instance().EnterWarScene();
        return;
    }
    const size_t count = m_HiddenAttributesGeneralName.size();
    // Reached with more than three only before the first cut. Later calls find three or fewer and
    // go on in the order already drawn.
    if (count > kShownMessages) {
        // Each position swapped with any: the order is not uniform, and only the first three are kept.
        std::vector<size_t> order(count);
        for (size_t i = 0; i < count; ++i) {
            order[i] = i;
        }
        for (size_t i = 0; i < count; ++i) {
            std::swap(order[i], order[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(count)))]);
        }
        std::vector<std::string> names;
        std::vector<std::string> words;
        // Both lists are picked by the same index, so names and texts stay paired: an order
        // starting 4, 0, 2 keeps messages 4, 0 and 2. A text missing at that index becomes empty.
        for (size_t i = 0; i < kShownMessages; ++i) {
            names.push_back(m_HiddenAttributesGeneralName[order[i]]);
            words.push_back(order[i] < m_HiddenAttributesWords.size() ? m_HiddenAttributesWords[order[i]] : "");
        }
        m_HiddenAttributesGeneralName = std::move(names);
        m_HiddenAttributesWords = std::move(words);
    }
    // The scripts may have written the two lists apart: a missing name is empty.
    const std::string name = m_HiddenAttributesGeneralName.empty() ? "" : m_HiddenAttributesGeneralName.front();
    // Copied before the erase below destroys the entry. The list has at least one text here, as
    // the empty case has returned above.
    const std::string text = m_HiddenAttributesWords.front();
    if (!m_HiddenAttributesGeneralName.empty()) {
        m_HiddenAttributesGeneralName.erase(m_HiddenAttributesGeneralName.begin());
    }
    m_HiddenAttributesWords.erase(m_HiddenAttributesWords.begin());
    // The scripts call back once the message is dismissed; without their dialogue nobody would, and the loading
    // screen would never end.
    if (!LuaFunctionHelper::CallFunction("DialogueControl.ShowHiddenAttributes", name, text)) {
        m_HiddenAttributesGeneralName.clear();
        m_HiddenAttributesWords.clear();
        // The scripts may already have called back and entered the battle before the call was
        // reported as failed.
        if (!m_hasEnteredWar) {
            m_hasEnteredWar = true;
            WarControl::Instance().EnterWarScene();
        }
    }
}

void WiseControl::CheckHouXuanChuZhen()
{
    // Cleared first, so a duel without a Left strategist leaves it false.
    IsHouXuanChuZhen = false;
    std::shared_ptr<GeneralInfo> wise = GeneralNamed(WarControl::Instance().GetWiseName(kLeft));
    if (wise == nullptr) {
        return;
    }
    // Only the strategist's record is searched here, not the fighting general's. Skill 3 makes no
    // item class, so this flag carries its effect.
    IsHouXuanChuZhen = wise->UseWiseSkill == 3 || CarriesHiddenSkill(*wise, "3");
}

std::shared_ptr<XMLDataObjectHiddenAttributes> WiseControl::GetObjectHiddenAttributes(const std::string& itemName) const
{
    const auto& table = LuaDataManager::ObjectHiddenAttributes;
    if (!table) {
        return nullptr;
    }
    auto it = table->find(itemName);
    return it == table->end() ? nullptr : it->second;
}

const std::shared_ptr<XMLDataGeneralHiddenAttributes::Dictionary>& WiseControl::m_dicGeneralHiddenAttributes() const
{
    return LuaDataManager::GeneralHiddenAttributes;
}

const std::shared_ptr<XMLDataObjectHiddenAttributes::Dictionary>& WiseControl::m_dicObjectHiddenAttributes() const
{
    return LuaDataManager::ObjectHiddenAttributes;
}
