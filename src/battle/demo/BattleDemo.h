#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

class WarStatesManager;

// The battle demo ("--scene battle-demo"): the game's scripts and tables and scenario 1 are loaded, two temporary
// armies of two kings' generals meet (the current king's on the Right) with "SoldierHalf" on, and the demo script
// "BattleDemo" plays the selection screen: it chooses the pair with the player's aide and preloads it, the field is
// built with each side's soldiers in its general's formation, the script gives them the orders a player would, and
// the duel is fought to its end without a player: the computer's general decides, charges and may flee. At the end
// words the run prints one summary line (the sub-states seen; the field's pair and aides, each side's formation with
// its front and back counts and its soldiers left; the result, the flight flag and the loser's activity; every
// general's soldiers and knights before, during and at the end of his duel; and a hash of the seeded draws) and
// quits; one seed gives the same line on every run.
class BattleDemo : public engine::Component
{
public:
    // The script is given a tick for its next order this often while the field runs, for this many frames.
    static constexpr int kOrderFrames = 60;
    static constexpr int kOrderSpan = 720;

    // The summary line once the duel has ended; empty before.
    const std::string& Summary() const { return m_summary; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct General
    {
        std::string name;
        int soldiers[3] = {};
        int knights[3] = {};
    };
    struct Formation
    {
        std::string name;
        size_t front = 0;
        size_t back = 0;
    };
    struct Field
    {
        std::string left;
        std::string right;
        std::string leftAide;
        std::string rightAide;
        Formation leftFormation;
        Formation rightFormation;
        // Each side's soldiers on the field at the duel's end words.
        size_t leftSoldiers = 0;
        size_t rightSoldiers = 0;
    };

    void SetUpBattle();
    void Observe();
    void NoteCounts(int stage, const std::string& name);
    std::string BuildSummary();

    std::vector<General> m_generals;
    std::vector<Field> m_fields;
    std::vector<std::string> m_subStates;
    std::weak_ptr<WarStatesManager> m_field;
    int m_fieldFrames = 0;
    bool m_handedBack = false;
    std::string m_summary;
};

// The scene root with the demos' battle camera, and the UI root.
void BuildBattleDemoRoots();
// Builds the demo's scene: those roots and the demo.
void BuildBattleDemo();
