-- The end of the game: its screen comes with the campaign.
EndState = {}

function EndState.OnEnter() end

function EndState.OnExit() end
