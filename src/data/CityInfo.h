#pragma once

#include "engine/core/Vector.h"

#include <string>
#include <vector>

// The record of one city of the current game. Its owner changes only through SetKing, which keeps the owning
// king's Citys in step; its garrison is kept by the general's membership setters.
class CityInfo
{
public:
    // An empty city, filled by the save reader.
    CityInfo() = default;
    // The city of the current scenario's city sheet; the store's kings must exist.
    explicit CityInfo(const std::string& name);

    const std::string& King() const { return m_king; }
    // Leaves the old owner's Citys and joins the new one's; a name that is no king of the store leaves the city
    // without one. The garrison, Major and Wise are not touched.
    void SetKing(const std::string& kingName);
    int Money() const { return m_money; }
    // Never below 0.
    void SetMoney(int value);

private:
    std::string m_king;
    int m_money = 0;

public:
    std::string Name;
    // 0 marks a city without size classes.
    int Rate = 0;
    std::string Major;
    std::string Wise;
    int Population = 0;
    engine::Vector3 Pos;
    engine::Vector3 FlagPos;
    int Flags = 0;
    int GeneralMax = 0;
    int Reservist = 0;
    int ReservistMax = 0;
    int Defense = 0;
    int AutonomyType = 0;
    std::string SHAPE;
    // Not shown on the world map and not met by marching armies.
    bool IsHide = false;
    // The garrison: generals in the city who serve its king and are not captives.
    std::vector<std::string> Generals;

    // The captives in the city; each one held by someone other than the city's king is handed to the city's king.
    std::vector<std::string> Prisons();
    int TotalSoldier() const;

    // 0 when Rate is 0; else 1 below a population of 240000, 2 below 520000, 3 from there.
    int GetCityLevel() const;
    // GeneralMax from Rate and Population.
    void CheckGeneralMax();
    // Re-picks governor and strategist among the garrison when they are not in it; needs a king and a garrison.
    void FindMajorWise();

    static int GeneralMaxFor(int rate, int population);
    static int ReservistMaxFor(int population);
};
