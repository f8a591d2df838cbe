#pragma once

#include "framework/play/ScriptedPlayer.h"

#include <filesystem>
#include <string>
#include <vector>

// A player who fights the demo battle's first duel through its HUD with taps alone: a tap on the field opens the
// menu, then the front ranks go forward, the army charges, the minimap and a general's face are tapped, the general
// is called back and at last the army retreats, which ends the duel. With `useSkills` the player's general instead
// casts from the skill list once his gauge is full, and the rest follows as before. Each step logs one line
// ("battle-hud-player: " and the step's name) and its shot is written for a person to look at. The pair is picked
// on the selection screen and the end words are dismissed as in the demo; once the player's duel is over, the
// demo's script gives the orders of the duels left, to the battle's hand-back.
struct BattleHudPlayer
{
    static constexpr const char* kTag = "battle-hud-player: ";
    // The HUD's parts as the input driver finds them.
    static constexpr const char* kHud = "UI Root/BattleFighting/BattleUI/";
    // The shot of the battle with the order menu open.
    static constexpr const char* kMenuShot = "02-menu-open";

    static std::vector<PlayerStep> Steps(bool useSkills);
    // The demo's scene with the player in it, its shots going to `shots` (none when empty).
    static void Build(const std::filesystem::path& shots, bool useSkills);
};
