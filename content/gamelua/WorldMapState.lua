-- The world map's script side: its panels come with the campaign; OnUpdate runs every frame on the map. The
-- battle dialogues and the end of the game are logged until their screens come.
WorldMapState = {}

-- The map's month has begun: a loaded game is from here on a game like any other, so the next month's entry runs
-- the scripts' month and the autosave again.
function WorldMapState.OnEnter()
    import("GamePublic")
    GamePublic.Instance.IsLoadRecord = false
end

function WorldMapState.OnExit() end

function WorldMapState.OnUpdate() end

function WorldMapState.SetWarDialogueCityToArmy(city, army)
    import("Debugging")
    Debugging.Log("WorldMapState.SetWarDialogueCityToArmy " .. tostring(city))
end

function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    import("Debugging")
    Debugging.Log("WorldMapState.SetWarDialogueArmyToArmy")
end

function WorldMapState.ChangeGameState(state)
    import("Debugging")
    Debugging.Log("WorldMapState.ChangeGameState " .. tostring(state))
end
