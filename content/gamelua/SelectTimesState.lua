-- The choice of the era: its screen comes with the era list.
SelectTimesState = {}

function SelectTimesState.OnEnter() end

function SelectTimesState.OnExit() end
