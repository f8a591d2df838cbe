/*
 * Describes a historical event as plain data that can be compared by value, printed, and walked
 * property by property. A Data holds a list of ConditionData entries; an entry pairs a kind number
 * with shared record slots, one slot for each record type. KindRecords is the central list: the
 * slots and the lookup by number in VisitKind are both built from it. Each record states its own
 * Kind, file element name and Fields(), so generic code can handle a record without knowing its
 * type. Type and the matching record are set separately, and whoever fills an entry must keep them
 * in step.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

// The types of the historical events: an event holds entries (conditions, results, dialogue lines), each entry one
// kind record, each record its items. Kinds, item types and values are kept as the files give them, also outside
// their enumerations: the checks fail such an item and the results read only what they name.
struct HistoricalEventsDefine
{
    // These numbers are compared with the raw Type of an entry, and the text forms switch on the
    // same numbers as literals. Renumbering a kind would change the meaning of existing files and
    // of those switches.
    enum class ConditionType : int32_t
    {
        None = 0,
        King = 1,
        City = 2,
        General = 3,
        HistoryTime = 4,
        GameFinish = 5,
        GameOver = 6,
        Random = 7,
        // The one named kind besides None that has no record: VisitKind returns false for it and
        // its entry prints as empty text.
        AwardStart = 8,
        KingUp = 9,
        CityNature = 10,
        CityMorale = 11,
        GeneralStatus = 12,
        GeneralMarry = 13,
        ThingAward = 14,
        KingStatus = 15,
        Dialogue = 16,
        Alliance = 17,
        GeneralDead = 18,
        Solo = 19,
        CityShow = 20,
        HappenEvent = 21,
        GeneralMove = 22,
    };
    // Says how a NameData is to be read. Particular is the case in which the text form prints
    // Value itself; for MyKing and Enemy it prints a fixed phrase and ignores Value.
    enum class DataNameType : int32_t
    {
        None = 0,
        Particular = 1,
        MyKing = 2,
        Enemy = 3,
        Random = 4,
    };
    // The comparison to make with the number in NumData. Both inequalities include the number
    // itself: Greater with 10 accepts 10.
    enum class DataNumType : int32_t
    {
        None = 0,
        Equal = 1,
        // At least the given number.
        Greater = 2,
        // At most the given number.
        Lesser = 3,
    };
    // Three states rather than two, so that "not asked" differs from "must be false". False is 2
    // and None is 0, so a raw Type must not be tested as a C++ bool.
    enum class DataBoolType : int32_t
    {
        None = 0,
        True = 1,
        False = 2,
    };

    // A text item: how to read it, and the text. A default one has Type 0 and no text, which
    // stands for an item that was not given.
    struct NameData
    {
        // Kept as a plain integer so that a number outside DataNameType survives unchanged; use
        // Is() to test it against a named type.
        int32_t Type = 0;
        // An absent text never equals a present one, not even an empty one.
        std::optional<std::string> Value;
        bool Is(DataNameType type) const { return Type == static_cast<int32_t>(type); }
        // The value, or empty text when absent.
        std::string Text() const { return Value.value_or(std::string()); }
        // Meant for display: it can be empty or a fixed phrase. Code that needs the stored text
        // uses Text() instead.
        std::string ToString() const;
        // Compares Type and Value together, even where Value plays no part in the text form. Two
        // items of Type 2, one with a text and one without, print alike but are not equal.
        bool operator==(const NameData&) const = default;
    };
    // A number item: Type picks the comparison and Value is its right-hand side. Type 3 with Value
    // 5 means "at most 5"; with Type 0 the text form leaves Value out.
    struct NumData
    {
        int32_t Type = 0;
        int32_t Value = 0;
        std::string ToString() const;
        // Value counts even when Type is 0, so two items that print alike can still be unequal.
        bool operator==(const NumData&) const = default;
    };
    // A yes or no item with no separate value: Type itself is the answer, 1 for true and 2 for
    // false.
    struct BoolData
    {
        int32_t Type = 0;
        std::string ToString() const;
        bool operator==(const BoolData&) const = default;
    };

    // One property of a kind record: its element name in files and its item. The reader and writer walk Fields()
    // in declaration order, which is also the order a save writes them.
    template <class R, class Item> struct Field
    {
        // The literal is not copied, so the pointer must refer to text that outlives the
        // descriptor; the string literals used here do.
        const char* name;
        // A pointer to member, not to data: it has to be applied to a record, as in record.*item,
        // and the same descriptor works for every record of type R.
        Item R::*item;
    };
    // Deduces the record and item types from the member pointer. That lets one Fields() tuple mix
    // NameData, NumData and BoolData while each element keeps its exact type.
    template <class R, class Item> static constexpr Field<R, Item> F(const char* name, Item R::*item)
    {
        return {name, item};
    }

    // Describes a king. It shows the pattern the other records follow: the items, then Kind,
    // Element and Fields(), then a text form and a comparison of all items by value.
    struct KingData
    {
        NameData Name;
        NumData CityNum;
        NumData GeneralNum;
        // Prisoners.
        NumData PersionNum;
        // The king has just fallen.
        BoolData Active;
        // The king is the player's.
        BoolData IsSelect;
        // Kinds of item held.
        NumData ObjectsNum;
        NameData HasObject;
        // VisitOne matches the entry's number against this. It has to be unique among the records,
        // since the search stops at the first match.
        static constexpr ConditionType Kind = ConditionType::King;
        // The name used in files. King, City and General carry the "Node" ending; the remaining
        // records use names without it.
        static constexpr const char* Element = "KingNode";
        // A new item must be added here as well as declared above. If it is left out, the walk
        // over Fields() passes it by, although the defaulted operator== still compares it.
        static constexpr auto Fields()
        {
            // The strings are what files contain, so their spelling is part of the format,
            // including that of PersionNum. Renaming a member is harmless to files as long as its
            // string stays the same.
            return std::make_tuple(F("Name", &KingData::Name), F("CityNum", &KingData::CityNum),
                                   F("GeneralNum", &KingData::GeneralNum), F("PersionNum", &KingData::PersionNum),
                                   F("Active", &KingData::Active), F("IsSelect", &KingData::IsSelect),
                                   F("ObjectsNum", &KingData::ObjectsNum), F("HasObject", &KingData::HasObject));
        }
        std::string ToString() const;
        bool operator==(const KingData&) const = default;
    };
    // Describes a city by its name, its people and its stores. The king, governor and strategist
    // are names rather than links to other records.
    struct CityData
    {
        NameData Name;
        NameData KingName;
        NumData GeneralNum;
        NumData SoldierNum;
        // The governor.
        NameData MajorName;
        // The strategist.
        NameData WiseName;
        NumData PopulartionNum;
        NumData DefenseNum;
        NumData MoneyNum;
        NumData PersionNum;
        static constexpr ConditionType Kind = ConditionType::City;
        static constexpr const char* Element = "CityNode";
        static constexpr auto Fields()
        {
            // This order differs from the text form, which puts the governor and strategist before
            // the two troop counts. The two orders are independent; this is the one that matters
            // for saves.
            return std::make_tuple(F("Name", &CityData::Name), F("KingName", &CityData::KingName),
                                   F("GeneralNum", &CityData::GeneralNum), F("SoldierNum", &CityData::SoldierNum),
                                   F("MajorName", &CityData::MajorName), F("WiseName", &CityData::WiseName),
                                   F("PopulartionNum", &CityData::PopulartionNum),
                                   F("DefenseNum", &CityData::DefenseNum), F("MoneyNum", &CityData::MoneyNum),
                                   F("PersionNum", &CityData::PersionNum));
        }
        std::string ToString() const;
        bool operator==(const CityData&) const = default;
    };
    // Describes a general. The yes or no items have three states, so a record can leave marriage
    // or imprisonment unasked instead of demanding "no".
    struct GeneralData
    {
        NameData Name;
        NameData KingName;
        NameData CityName;
        // On the map.
        BoolData IsStatus;
        // Held prisoner.
        BoolData IsPrision;
        NumData LoyalNum;
        NumData LevelNum;
        NumData StrengthNum;
        NumData IntellectNum;
        NumData SoldierNum;
        // Weapon, horse or item.
        NameData ThingsName;
        BoolData IsMarried;
        static constexpr ConditionType Kind = ConditionType::General;
        static constexpr const char* Element = "GeneralNode";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name", &GeneralData::Name), F("KingName", &GeneralData::KingName),
                                   F("CityName", &GeneralData::CityName), F("IsStatus", &GeneralData::IsStatus),
                                   F("IsPrision", &GeneralData::IsPrision), F("LoyalNum", &GeneralData::LoyalNum),
                                   F("LevelNum", &GeneralData::LevelNum), F("StrengthNum", &GeneralData::StrengthNum),
                                   F("IntellectNum", &GeneralData::IntellectNum),
                                   F("SoldierNum", &GeneralData::SoldierNum), F("ThingsName", &GeneralData::ThingsName),
                                   F("IsMarried", &GeneralData::IsMarried));
        }
        std::string ToString() const;
        bool operator==(const GeneralData&) const = default;
    };
    // Year and month are separate number items, each with its own comparison. Year of Type 2 with
    // 200 and month of Type 1 with 3 reads as "year at least 200, month exactly 3", not as one
    // combined date.
    struct HistoryTimeData
    {
        NumData YearNum;
        NumData MonthNum;
        static constexpr ConditionType Kind = ConditionType::HistoryTime;
        static constexpr const char* Element = "HistoryTime";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("YearNum", &HistoryTimeData::YearNum), F("MonthNum", &HistoryTimeData::MonthNum));
        }
        std::string ToString() const;
        bool operator==(const HistoryTimeData&) const = default;
    };
    // Has the same shape as GameOverData but must stay a separate type, because an entry's slots
    // are looked up by record type.
    struct GameFinishData
    {
        BoolData IsFinish;
        static constexpr ConditionType Kind = ConditionType::GameFinish;
        static constexpr const char* Element = "GameFinish";
        static constexpr auto Fields() { return std::make_tuple(F("IsFinish", &GameFinishData::IsFinish)); }
        std::string ToString() const;
        bool operator==(const GameFinishData&) const = default;
    };
    struct GameOverData
    {
        BoolData IsOver;
        static constexpr ConditionType Kind = ConditionType::GameOver;
        // The files name both end-of-game kinds alike.
        static constexpr const char* Element = "GameFinish";
        // Since the element name is shared with GameFinishData, the property name IsOver and the
        // entry's Type are what tell the two apart.
        static constexpr auto Fields() { return std::make_tuple(F("IsOver", &GameOverData::IsOver)); }
        std::string ToString() const;
        bool operator==(const GameOverData&) const = default;
    };
    // The percentage is a NameData, so equality compares text and not numbers: "50" and "050" are
    // different records. Code that needs the number has to convert Text() itself.
    struct RandomData
    {
        // A percentage written as text.
        NameData RandomNum;
        static constexpr ConditionType Kind = ConditionType::Random;
        static constexpr const char* Element = "Random";
        static constexpr auto Fields() { return std::make_tuple(F("RandomNum", &RandomData::RandomNum)); }
        std::string ToString() const;
        bool operator==(const RandomData&) const = default;
    };
    // Describes a new power: its ruler, its city and its flag. Flag is text too, so it needs
    // converting before use as a number.
    struct KingStatusData
    {
        // The general who becomes king.
        NameData Name;
        NameData CityName;
        // The flag number as text.
        NameData Flag;
        static constexpr ConditionType Kind = ConditionType::KingStatus;
        static constexpr const char* Element = "KingStatus";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name", &KingStatusData::Name), F("CityName", &KingStatusData::CityName),
                                   F("Flag", &KingStatusData::Flag));
        }
        std::string ToString() const;
        bool operator==(const KingStatusData&) const = default;
    };
    // A change of ruler, with the old king first and the new one second. Both items have the same
    // type, so swapping them would compile without complaint.
    struct KingUpData
    {
        NameData OldKingName;
        NameData NewKingName;
        static constexpr ConditionType Kind = ConditionType::KingUp;
        static constexpr const char* Element = "KingUp";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("OldKingName", &KingUpData::OldKingName),
                                   F("NewKingName", &KingUpData::NewKingName));
        }
        std::string ToString() const;
        bool operator==(const KingUpData&) const = default;
    };
    // One city name and nothing else; what happens to the city is told by the kind, not by an
    // item.
    struct CityNatureData
    {
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::CityNature;
        static constexpr const char* Element = "CityNature";
        static constexpr auto Fields() { return std::make_tuple(F("Name", &CityNatureData::Name)); }
        std::string ToString() const;
        bool operator==(const CityNatureData&) const = default;
    };
    // The same content as CityNatureData in a type of its own. Merging them would leave two slots
    // of one type, and std::get by type refuses to compile when the type occurs twice.
    struct CityMoraleData
    {
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::CityMorale;
        static constexpr const char* Element = "CityMorale";
        static constexpr auto Fields() { return std::make_tuple(F("Name", &CityMoraleData::Name)); }
        std::string ToString() const;
        bool operator==(const CityMoraleData&) const = default;
    };
    // Places a general under a king. The king comes first in both the declaration and Fields(),
    // unlike GeneralMoveData, which starts with the general.
    struct GeneralStatusData
    {
        NameData KingName;
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::GeneralStatus;
        static constexpr const char* Element = "GeneralStatus";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("KingName", &GeneralStatusData::KingName), F("Name", &GeneralStatusData::Name));
        }
        std::string ToString() const;
        bool operator==(const GeneralStatusData&) const = default;
    };
    // The pair is ordered as far as equality goes: a record of A and B is not equal to a record of
    // B and A.
    struct GeneralMarryData
    {
        NameData Name1;
        NameData Name2;
        static constexpr ConditionType Kind = ConditionType::GeneralMarry;
        static constexpr const char* Element = "GeneralMarry";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name1", &GeneralMarryData::Name1), F("Name2", &GeneralMarryData::Name2));
        }
        std::string ToString() const;
        bool operator==(const GeneralMarryData&) const = default;
    };
    struct ThingAwardData
    {
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::ThingAward;
        static constexpr const char* Element = "ThingAward";
        static constexpr auto Fields() { return std::make_tuple(F("Name", &ThingAwardData::Name)); }
        std::string ToString() const;
        bool operator==(const ThingAwardData&) const = default;
    };
    // One line of speech. The popup gathers these from an event in list order and passes on the
    // Text() of both items, so it does not look at their Type, and an absent text arrives as an
    // empty string.
    struct DialogueData
    {
        // The speaker.
        NameData GeneralName;
        NameData Message;
        static constexpr ConditionType Kind = ConditionType::Dialogue;
        static constexpr const char* Element = "Dialogue";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("GeneralName", &DialogueData::GeneralName), F("Message", &DialogueData::Message));
        }
        std::string ToString() const;
        bool operator==(const DialogueData&) const = default;
    };
    // Names the king, the enemy king and the enemy city. The member King is a name item here and
    // has nothing to do with ConditionType::King.
    struct AllianceData
    {
        NameData King;
        NameData EnemyKing;
        NameData EnemyCity;
        static constexpr ConditionType Kind = ConditionType::Alliance;
        static constexpr const char* Element = "Alliance";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("King", &AllianceData::King), F("EnemyKing", &AllianceData::EnemyKing),
                                   F("EnemyCity", &AllianceData::EnemyCity));
        }
        std::string ToString() const;
        bool operator==(const AllianceData&) const = default;
    };
    struct GeneralDeadData
    {
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::GeneralDead;
        static constexpr const char* Element = "GeneralDead";
        static constexpr auto Fields() { return std::make_tuple(F("Name", &GeneralDeadData::Name)); }
        std::string ToString() const;
        bool operator==(const GeneralDeadData&) const = default;
    };
    // A duel between two generals. The follow-up events are linked by name, so renaming an event
    // means changing these texts too.
    struct SoloData
    {
        // The two duellists.
        NameData Name1;
        NameData Name2;
        // The events fired after a win or a loss.
        NameData Success;
        NameData Fail;
        static constexpr ConditionType Kind = ConditionType::Solo;
        static constexpr const char* Element = "Solo";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name1", &SoloData::Name1), F("Name2", &SoloData::Name2),
                                   F("Success", &SoloData::Success), F("Fail", &SoloData::Fail));
        }
        std::string ToString() const;
        bool operator==(const SoloData&) const = default;
    };
    // IsShow works in both directions: Type 1 is "show", 2 is "hide", and 0 gives neither.
    struct CityShowData
    {
        NameData Name;
        BoolData IsShow;
        static constexpr ConditionType Kind = ConditionType::CityShow;
        static constexpr const char* Element = "CityShow";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name", &CityShowData::Name), F("IsShow", &CityShowData::IsShow));
        }
        std::string ToString() const;
        bool operator==(const CityShowData&) const = default;
    };
    // Its number, 21, lies among those of the results, but the text form labels it as a condition.
    // The numeric range alone therefore does not tell conditions from results.
    struct HappenEventData
    {
        // The event's name.
        NameData Name;
        static constexpr ConditionType Kind = ConditionType::HappenEvent;
        static constexpr const char* Element = "HappenEvent";
        static constexpr auto Fields() { return std::make_tuple(F("Name", &HappenEventData::Name)); }
        std::string ToString() const;
        bool operator==(const HappenEventData&) const = default;
    };
    // Moves a general to a city. Both items are plain names, so the order in Fields() and the
    // member names are what keep them apart.
    struct GeneralMoveData
    {
        NameData Name;
        // The target city.
        NameData CityName;
        static constexpr ConditionType Kind = ConditionType::GeneralMove;
        static constexpr const char* Element = "GeneralMove";
        static constexpr auto Fields()
        {
            return std::make_tuple(F("Name", &GeneralMoveData::Name), F("CityName", &GeneralMoveData::CityName));
        }
        std::string ToString() const;
        bool operator==(const GeneralMoveData&) const = default;
    };

    // Every kind record, in the order an entry holds them.
    using KindRecords = std::tuple<KingData, CityData, GeneralData, HistoryTimeData, GameFinishData, GameOverData,
                                   RandomData, KingStatusData, KingUpData, CityNatureData, CityMoraleData,
                                   GeneralStatusData, GeneralMarryData, ThingAwardData, DialogueData, AllianceData,
                                   GeneralDeadData, SoloData, CityShowData, HappenEventData, GeneralMoveData>;

    // Calls visit(R{}) with a default record of the kind's type and returns true; false for kinds without a record
    // (0, 8 and numbers outside the enumeration).
    template <class Visit> static bool VisitKind(int32_t type, Visit&& visit)
    {
        // Tries the records in turn and stops at the first match. Type 2 fails on KingData,
        // matches CityData and goes no further; type 8 fails on all 21 and gives false. The
        // records passed are fresh defaults, so a visitor can learn the type from them but no
        // stored values.
        return std::apply([&](auto... records) { return (VisitOne(type, records, visit) || ...); }, KindRecords{});
    }

    // One entry: its kind and the record of that kind (shared: the duel state holds the Solo record); the other
    // records stay empty.
    struct ConditionData
    {
        // Selects which slot counts. Nothing in this struct changes it when a record is stored.
        int32_t Type = 0;

        // Casts the enumerator to a number rather than the other way round, so an unknown number
        // from a file is simply unequal.
        bool Is(ConditionType type) const { return Type == static_cast<int32_t>(type); }
        // Returns the slot of R whatever Type says, and null when it is empty, so callers check
        // both the kind and the pointer. A type outside KindRecords does not compile. The
        // reference is valid as long as the entry lives.
        template <class R> const std::shared_ptr<R>& Get() const { return std::get<std::shared_ptr<R>>(m_records); }
        // Leaves Type alone: the caller sets it to R::Kind as well, or HasRecord() looks in a
        // different slot. Passing null empties the slot.
        template <class R> void Set(std::shared_ptr<R> record) { std::get<std::shared_ptr<R>>(m_records) = record; }
        // The record of the entry's own kind is there; false for kinds without a record.
        bool HasRecord() const
        {
            bool has = false;
            // The argument serves just to name the record type; the pointer comes from this entry.
            // For a kind without a record the lambda never runs and the result stays false.
            VisitKind(Type, [&](const auto& model) { has = Get<std::decay_t<decltype(model)>>() != nullptr; });
            return has;
        }
        std::string ToString() const;
        // Kind for kind, record for record by value.
        bool operator==(const ConditionData& other) const;

    private:
        // Turns the list of record types into a tuple of shared pointers to them. A kind added to
        // KindRecords thus gets its slot without a change here.
        template <class T> struct Pointers;
        template <class... R> struct Pointers<std::tuple<R...>>
        {
            using type = std::tuple<std::shared_ptr<R>...>;
        };
        // All slots start null. Copying an entry copies the pointers, so both copies share their
        // records and a change through one shows in the other.
        Pointers<KindRecords>::type m_records;
    };

    // One event. Shared: the queue of fired events and the popup hold the events they show.
    struct Data
    {
        // May fire again after it has happened.
        bool IsRepeat = false;
        bool IsHappen = false;
        // Came from the scenario file.
        bool IsSystem = false;
        // Optional, as are the two texts below, so absent and empty stay distinct and compare as
        // unequal.
        std::optional<std::string> Name;
        // Shown in the popup.
        std::optional<std::string> Descript;
        // A sprite path shown in the popup.
        std::optional<std::string> Picture;
        // Despite its name it holds results and dialogue lines as well as conditions. The order
        // matters: the popup plays dialogue in this order, and equality compares position by
        // position.
        std::vector<ConditionData> ListCondition;
        // Includes the state flags, so the same event before and after IsHappen changes is not
        // equal. Entries are compared by the content of their records, not by pointer.
        bool operator==(const Data&) const = default;
    };

private:
    // One step of the search in VisitKind. The visitor is taken by reference because the same one
    // is offered to each record in turn.
    template <class R, class Visit> static bool VisitOne(int32_t type, const R& record, Visit& visit)
    {
        if (type != static_cast<int32_t>(R::Kind)) {
            return false;
        }
        // Whatever the visitor returns is dropped; the true below means that the kind was found,
        // not that the visitor succeeded.
        visit(record);
        return true;
    }
};
