#pragma once

#include "battle/FormationCells.h"
#include "framework/Singleton.h"

#include <string>
#include <vector>

// Places a general's soldiers in his formation when a duel's field is built: where each stands, who rides, and
// whether he joins his side's front list or back list, which the army orders address apart. Holds nothing between
// calls.
class SolidersCreator : public Singleton<SolidersCreator>
{
public:
    using Layout = std::vector<SoldierPlace>;

    // Makes the soldiers of a general's formation (LayOut) of his force, each added to his side's list of all
    // soldiers and then to its front or back list. A force the force table lacks places nobody: such a soldier
    // could not fight.
    void SoldiersCreate(const std::string& battle, int side, const std::string& forceName, int soldierNum,
                        int cavalryNum);
    void OnFormation1(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation2(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation3(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation4(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation5(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation6(int side, const std::string& forceName, int sNum, int kNum);
    void OnFormation9(int side, const std::string& forceName, int sNum, int kNum);

    // The formations by text: "方" the square, "圆" and "冲" the round, "雁" the wild goose, "玄" the five groups,
    // "鱼" the fish scales, "钩" the hook, "锥" and "箭" the arrow; any other text, the empty one too, the square.
    // Nothing is placed for no soldiers and no riders.
    static Layout LayOut(const std::string& battle, int side, int soldierNum, int cavalryNum);

    static Layout LayOutFormation1(int side, int sNum, int kNum);
    static Layout LayOutFormation2(int side, int sNum, int kNum);
    static Layout LayOutFormation3(int side, int sNum, int kNum);
    static Layout LayOutFormation4(int side, int sNum, int kNum);
    static Layout LayOutFormation5(int side, int sNum, int kNum);
    static Layout LayOutFormation6(int side, int sNum, int kNum);
    static Layout LayOutFormation9(int side, int sNum, int kNum);

private:
    static void Place(int side, const std::string& forceName, const Layout& layout);
};
