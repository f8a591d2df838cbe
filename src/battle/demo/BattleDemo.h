#pragma once

#include "engine/core/Component.h"

#include <memory>
#include <string>
#include <vector>

class ArmyInfo;
class WarStatesManager;

// The battle demo ("--scene battle-demo"): the game's scripts and tables and scenario 1 are loaded, two temporary
// armies of two kings' generals meet (the current king's on the Right) with "SoldierHalf" on, and a whole battle is
// fought without a player. Each duel's pair is chosen on the selection screen by the demo script "BattleDemo" (the
// player's first active general, with his next as aide), the field is built with each side's soldiers in its
// general's formation, the script gives them the orders a player would, and the duel is fought to its end words,
// which the script dismisses; the content's rule then leads to the next duel or hands the battle back: the
// settlement, the fade and the world map. There the run prints one summary line (the battle's states and
// sub-states seen; each duel's pair and aides, formations, soldiers left, result, and retreat or fall; the
// settlement; every general's soldiers and knights before and after the battle and his active flag; a hash of
// the seeded draws) and quits; one seed gives the same line on every run. A special duel ends where its own end
// leads, and the line follows there.
class BattleDemo : public engine::Component
{
public:
    // The script is given a tick for its next order this often while a field runs, for this many frames.
    static constexpr int kOrderFrames = 60;
    static constexpr int kOrderSpan = 720;

    // What the scene fights: the meeting of two armies, or one of the special duels of the same two kings' first
    // generals, an event's duel or the month's duel against a god (the player's first general fights).
    enum class Battle
    {
        Meeting,
        EventDuel,
        AffairsDuel,
    };
    // Before the scene's first frame.
    void SetBattle(Battle battle) { m_battle = battle; }

    // Off: the script gives no orders, a player does.
    void SetScriptOrders(bool on) { m_scriptOrders = on; }

    // The summary line once the battle is handed back; empty before.
    const std::string& Summary() const { return m_summary; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    struct General
    {
        std::string name;
        int soldiers[2] = {};
        int knights[2] = {};
    };
    struct Formation
    {
        std::string name;
        size_t front = 0;
        size_t back = 0;
    };
    struct Duel
    {
        std::string left;
        std::string right;
        std::string leftAide;
        std::string rightAide;
        Formation leftFormation;
        Formation rightFormation;
        // Each side's soldiers on the field at the duel's end words, and how it ended.
        size_t leftSoldiers = 0;
        size_t rightSoldiers = 0;
        std::string result;
        bool ended = false;
    };

    void SetUpBattle();
    void Observe();
    void NoteState(const std::string& name);
    void NoteCounts(int stage);
    void EndDuel();
    std::string BuildSummary();

    Battle m_battle = Battle::Meeting;
    std::vector<General> m_generals;
    // The computer's army and the player's, as the map holds them.
    std::vector<std::shared_ptr<ArmyInfo>> m_armies;
    std::vector<Duel> m_duels;
    std::vector<std::string> m_states;
    std::string m_state;
    std::string m_settlement;
    std::weak_ptr<WarStatesManager> m_field;
    int m_fieldFrames = 0;
    bool m_scriptOrders = true;
    std::string m_summary;
};

// The scene root with the demos' battle camera, and the UI root.
void BuildBattleDemoRoots();
// Builds the demo's scene: those roots and the demo.
void BuildBattleDemo();
