// The one-line text forms of the event items, kind records and entries, used in the event log lines.
#include "events/HistoricalEventsDefine.h"

#include <string>

using HED = HistoricalEventsDefine;

// The case numbers are those of DataNameType. Type 4 and unknown numbers have no phrase and give
// empty text, while Type 0 gives a visible word for "none".
std::string HED::NameData::ToString() const
{
    switch (Type) {
    case 0:
        return "无";
    case 1:
        // An absent value prints as empty text here, the same as a present but empty one.
        return Text();
    case 2:
        return "我方势力";
    case 3:
        return "敌方势力";
    default:
        return {};
    }
}

// Puts the comparison in words before the number: Type 2 with Value 10 gives "大于等于 10". Type 0
// drops the number.
std::string HED::NumData::ToString() const
{
    switch (Type) {
    case 0:
        return "无";
    case 1:
        return "等于 " + std::to_string(Value);
    case 2:
        return "大于等于 " + std::to_string(Value);
    case 3:
        return "小于等于 " + std::to_string(Value);
    default:
        return {};
    }
}

// The numbers follow DataBoolType, so 2 and not 0 is the "no" case.
std::string HED::BoolData::ToString() const
{
    switch (Type) {
    case 0:
        return "无";
    case 1:
        return "是";
    case 2:
        return "否";
    default:
        return {};
    }
}

// Lists the items in a fixed order, unset ones included, so a default record prints "无" after each
// label. An item with an unknown Type leaves its label with nothing behind it.
std::string HED::KingData::ToString() const
{
    return "名字: " + Name.ToString() + ", 城市数: " + CityNum.ToString() + ", 武将数: " + GeneralNum.ToString() +
           ", 俘虏数: " + PersionNum.ToString() + ", 是否覆灭: " + Active.ToString() +
           ", 是否是玩家: " + IsSelect.ToString() + ", 物品数量: " + ObjectsNum.ToString() +
           ", 拥有特定物品: " + HasObject.ToString();
}

std::string HED::CityData::ToString() const
{
    // The order is chosen for reading and need not follow Fields().
    return "名字: " + Name.ToString() + ", 君主: " + KingName.ToString() + ", 太守: " + MajorName.ToString() +
           ", 军师: " + WiseName.ToString() + ", 武将数: " + GeneralNum.ToString() +
           ", 士兵数: " + SoldierNum.ToString() + ", 人口: " + PopulartionNum.ToString() +
           ", 防御: " + DefenseNum.ToString() + ", 金钱: " + MoneyNum.ToString() + ", 俘虏数: " + PersionNum.ToString();
}

std::string HED::GeneralData::ToString() const
{
    return "名字: " + Name.ToString() + ", 君主: " + KingName.ToString() + ", 城市: " + CityName.ToString() +
           ", 是否登庸: " + IsStatus.ToString() + ", 是否俘虏: " + IsPrision.ToString() +
           ", 忠诚度: " + LoyalNum.ToString() + ", 等级: " + LevelNum.ToString() + ", 武力: " + StrengthNum.ToString() +
           ", 智力: " + IntellectNum.ToString() + ", 士兵: " + SoldierNum.ToString() +
           ", 物品: " + ThingsName.ToString() + ", 婚否: " + IsMarried.ToString();
}

std::string HED::HistoryTimeData::ToString() const
{
    return "年份: " + YearNum.ToString() + ", 月份: " + MonthNum.ToString();
}

std::string HED::GameFinishData::ToString() const
{
    return "游戏成功: " + IsFinish.ToString();
}

std::string HED::GameOverData::ToString() const
{
    return "游戏失败: " + IsOver.ToString();
}

std::string HED::RandomData::ToString() const
{
    // The percentage shows when the item has Type 1: with the text "30" this gives "随机概率百分比: 30".
    // With Type 0 it prints "无" whatever the text is.
    return "随机概率百分比: " + RandomNum.ToString();
}

std::string HED::KingStatusData::ToString() const
{
    return "新势力: " + Name.ToString() + ", 所属城市: " + CityName.ToString() + ", 旗帜: " + Flag.ToString();
}

std::string HED::KingUpData::ToString() const
{
    return "旧君主: " + OldKingName.ToString() + ", 新君主: " + NewKingName.ToString();
}

std::string HED::CityNatureData::ToString() const
{
    return "发生自然灾害城市: " + Name.ToString();
}

std::string HED::CityMoraleData::ToString() const
{
    return "士气高涨的城市: " + Name.ToString();
}

std::string HED::GeneralStatusData::ToString() const
{
    return "武将加入势力: , 所属君主: " + KingName.ToString() + ", 武将: " + Name.ToString();
}

std::string HED::GeneralMarryData::ToString() const
{
    return "结婚: " + Name1.ToString() + " 和 " + Name2.ToString() + " 结为夫妻";
}

std::string HED::ThingAwardData::ToString() const
{
    return "获得物品奖励: " + Name.ToString();
}

std::string HED::DialogueData::ToString() const
{
    return "人物对话: " + GeneralName.ToString() + ", 内容:" + Message.ToString();
}

std::string HED::AllianceData::ToString() const
{
    return "势力: " + King.ToString() + "敌方势力:" + EnemyKing.ToString() + ", 进攻城市:" + EnemyCity.ToString();
}

std::string HED::GeneralDeadData::ToString() const
{
    return "武将死亡: " + Name.ToString();
}

std::string HED::SoloData::ToString() const
{
    return "武将: " + Name1.ToString() + ", 单挑" + Name2.ToString() + ", 胜利事件:" + Success.ToString() +
           ", 失败事件: " + Fail.ToString();
}

std::string HED::CityShowData::ToString() const
{
    return "城市显示隐藏: " + Name.ToString() + ", 是否显示:" + IsShow.ToString();
}

std::string HED::HappenEventData::ToString() const
{
    return "前置事件触发: " + Name.ToString();
}

std::string HED::GeneralMoveData::ToString() const
{
    return "武将: " + Name.ToString() + ", 移动到城市: " + CityName.ToString();
}

namespace {

// Gives the tag that marks an entry as condition, result or dialogue, or null for a kind that has
// no text form. Some tags end in a space and some do not, so the groups cannot be merged without
// changing the log lines.
const char* PrefixOf(int32_t type)
{
    switch (type) {
    case 1:
    case 4:
    case 6:
    case 7:
    case 21:
        return "【条件】";
    case 2:
    case 3:
    case 5:
        return "【条件】 ";
    case 15:
        return "【结果】 ";
    case 16:
        return "【对话】";
    default:
        // Kinds 15, 16 and 21 were taken above, so the range here covers 9 to 14, 17 to 20 and 22.
        // Type 8, 0 and numbers beyond 22 give null.
        return (type >= 9 && type <= 22) ? "【结果】" : nullptr;
    }
}

} // namespace

std::string HED::ConditionData::ToString() const
{
    const char* prefix = PrefixOf(Type);
    // Must come before the final line, because adding a null char pointer to a string is
    // undefined.
    if (prefix == nullptr) {
        return {};
    }
    std::string text;
    // The result can be ignored: each kind that has a prefix also has a record type.
    VisitKind(Type, [&](const auto& model) {
        const auto& record = Get<std::decay_t<decltype(model)>>();
        // An entry whose record was never set prints its prefix alone.
        text = record ? record->ToString() : std::string();
    });
    // Type 7 with a RandomNum of Type 1 and "30" gives "【条件】随机概率百分比: 30".
    return prefix + text;
}

bool HED::ConditionData::operator==(const ConditionData& other) const
{
    if (Type != other.Type) {
        return false;
    }
    // Equal when both pointers are the same, which includes both null, or when both are set and
    // the records match. One null against one set record is unequal.
    auto same = [](const auto& a, const auto& b) { return a == b || (a && b && *a == *b); };
    // The nested calls unpack both tuples so that slots are compared pair by pair. Slots outside
    // the entry's own kind count too, so a leftover record there makes two entries unequal.
    return std::apply(
        [&](const auto&... mine) {
            return std::apply([&](const auto&... theirs) { return (same(mine, theirs) && ...); }, other.m_records);
        },
        m_records);
}
