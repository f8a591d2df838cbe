#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

class WarStatesManager;

// The battle demo ("--scene battle-demo"): the game's scripts and tables and scenario 1 are loaded, two temporary
// armies of two kings' generals meet (the current king's on the Right) with "SoldierHalf" on, and the demo script
// "BattleDemo" plays the selection screen: it chooses a pair and preloads it, the field is built and runs with a
// block of soldiers per side that the script makes and sends at each other, then it
// chooses a second pair while the battle is still current, so the first field is torn down and a second built, and
// at last it hands the battle back. The run ends its output with one summary line (the sub-states seen, each
// field's pair and each side's soldiers left after its span, every general's soldiers and knights before, during and
// after his duel, and a hash of the seeded draws); one seed gives the same line on every run.
class BattleDemo : public engine::Component
{
public:
    // How long each field runs before the demo script is told, in frames: long enough for the two blocks of
    // soldiers the script sends at each other to meet and fight.
    static constexpr int kFieldFrames = 720;

    // The summary line once the battle has been handed back; empty before.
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
    struct Field
    {
        std::string left;
        std::string right;
        // Each side's soldiers on the field when its span ends.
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

// Builds the demo's scene: the scene root with its camera, the UI root, and the demo.
void BuildBattleDemo();
