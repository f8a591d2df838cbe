-- The generals who surrender after a battle: the screen comes with the campaign.
SurrenderGeneralsState = {}

function SurrenderGeneralsState.OnEnter() end

function SurrenderGeneralsState.OnExit() end
