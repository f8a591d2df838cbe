#pragma once

class GeneralControl;

// What the per-man states do for a general or an aide: the computer general's decisions, the advance with its
// spacing, the retreat to the own edge, the attack's timing and the fall off his horse. The states keep their own
// timers and hand them in.
namespace general_conduct {

// The Left main general's decisions while he stands and the fight runs: advance, charge or flee.
void OnGeneralIdle(GeneralControl& general, float& timeTick, float& leftGeneralIdleTime);
// The advance: stopped behind a friend, waiting for his pair, or closing on the enemy general.
void OnGeneralRun(GeneralControl& general);
// The flight to the own edge, where the duel is lost; a Right general called back stands at x 1000 instead.
void OnGeneralRetreat(GeneralControl& general);
// Seconds before a general's blow: 0.5 for no strength, none from 120 on.
float AttackCoolDown(const GeneralControl& general);
// A Left general kept fighting decides, after his span, that his army charges.
void LeftAssaultTimer(GeneralControl& general, float& timeTick, float& leftGeneralIdleTime);
// The fall: weapon and horse fly off, the body bounces, fades, and a moment later the duel ends for a main
// general or the aide's slot is freed.
void GeneralDeath(GeneralControl& general);

} // namespace general_conduct
