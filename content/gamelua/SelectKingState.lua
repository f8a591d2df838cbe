-- The choice of the king: its screen comes with the king list, which calls OnEnter itself.
SelectKingState = {}

function SelectKingState.OnEnter() end

function SelectKingState.OnExit() end
