-- The choice of each duel's generals before a battle: its screen comes with the battle; Update runs every frame.
BattleSelectState = {}

function BattleSelectState.OnEnter() end

function BattleSelectState.OnExit() end

function BattleSelectState.Update() end
