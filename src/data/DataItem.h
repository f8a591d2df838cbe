/*
 * Describes an item record and the table that ties each sheet attribute to its member. Values stay
 * as text, so code that reckons with them must convert them first. DataManager::GetItemWithType
 * draws on TYPE and Attrib to choose items.
 */
#pragma once

#include "data/SheetField.h"

#include <span>
#include <string>

// An item.
struct DataItem
{
    // The key.
    std::string Name;
    // "ONLYONE" marks a unique item.
    std::string Attrib;
    // The item kind, stored in upper case.
    std::string TYPE;
    // Plain strings, unlike the optional fields of DataCity and DataGeneral, cannot tell a missing
    // attribute from an empty one.
    std::string WeaponType;
    std::string WeaponObject;
    std::string SearchType;
    std::string Sort;
    std::string Level;
    std::string Sprite;
    std::string Rate;
    std::string STR;
    std::string INT;
    std::string MaxHP;
    std::string MaxMP;
    std::string Force;
    std::string Battle;
    // An item with a skill is not an ordinary item.
    std::string Skill;
    std::string Speed;
    std::string HP;
    std::string MP;
    std::string Spirit;
    std::string Loyal;
    std::string Tire;
    std::string Description;

    // The fields read from the sheet, in order.
    static std::span<const SheetField<DataItem>> SheetFields();
};

// Defined inline because the body stands in a header that several source files may include.
inline std::span<const SheetField<DataItem>> DataItem::SheetFields()
{
    // TYPE alone goes through the upper-case reader, so a kind compared with it must be in upper
    // case; Attrib keeps the sheet's own capitals. Being static, the array outlives the call and
    // the returned span stays valid.
    static constexpr SheetField<DataItem> kFields[] = {
        SheetTextField<&DataItem::Name>("Name"),
        SheetTextField<&DataItem::Attrib>("Attrib"),
        SheetUpperField<&DataItem::TYPE>("TYPE"),
        SheetTextField<&DataItem::WeaponType>("WeaponType"),
        SheetTextField<&DataItem::WeaponObject>("WeaponObject"),
        SheetTextField<&DataItem::SearchType>("SearchType"),
        SheetTextField<&DataItem::Sort>("Sort"),
        SheetTextField<&DataItem::Level>("Level"),
        SheetTextField<&DataItem::Sprite>("Sprite"),
        SheetTextField<&DataItem::Rate>("Rate"),
        SheetTextField<&DataItem::STR>("STR"),
        SheetTextField<&DataItem::INT>("INT"),
        SheetTextField<&DataItem::MaxHP>("MaxHP"),
        SheetTextField<&DataItem::MaxMP>("MaxMP"),
        SheetTextField<&DataItem::Force>("Force"),
        SheetTextField<&DataItem::Battle>("Battle"),
        SheetTextField<&DataItem::Skill>("Skill"),
        SheetTextField<&DataItem::Speed>("Speed"),
        SheetTextField<&DataItem::HP>("HP"),
        SheetTextField<&DataItem::MP>("MP"),
        SheetTextField<&DataItem::Spirit>("Spirit"),
        SheetTextField<&DataItem::Loyal>("Loyal"),
        SheetTextField<&DataItem::Tire>("Tire"),
        SheetTextField<&DataItem::Description>("Description"),
    };
    return kFields;
}
