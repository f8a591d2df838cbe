-- The world map's script side: its panels come with the campaign; OnUpdate runs every frame on the map. Until the
-- battle dialogue comes, a meeting with the player is settled at once by automatic duels, as a meeting of two
-- computer kings is, and the log says so.
WorldMapState = {}

-- The map's month has begun: a loaded game is from here on a game like any other, so the next month's entry runs
-- the scripts' month and the autosave again.
function WorldMapState.OnEnter()
    import("GamePublic")
    GamePublic.Instance.IsLoadRecord = false
end

function WorldMapState.OnExit() end

function WorldMapState.OnUpdate() end

-- The map waits for the dialogue; the stand-in lets it run on and settles the meeting.
local function SettleAutomatically(army, target)
    import("WorldMapControl")
    import("ArmyControl")
    WorldMapControl.Instance.IsPause = false
    local control = army.ArmyCtrl
    if control ~= nil then
        control:Attack(target, true)
    end
end

function WorldMapState.SetWarDialogueCityToArmy(city, army)
    import("ArmyInfo")
    import("Debugging")
    Debugging.Log("WorldMapState.SetWarDialogueCityToArmy " .. tostring(city) .. ", " .. tostring(army.Major) ..
        ": settled by automatic duels")
    SettleAutomatically(army, city)
end

function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    import("ArmyInfo")
    import("Debugging")
    Debugging.Log("WorldMapState.SetWarDialogueArmyToArmy " .. tostring(army1.Major) .. ", " ..
        tostring(army2.Major) .. ": settled by automatic duels")
    SettleAutomatically(army1, army2)
end

-- The game has ended ("GameOver" or "End"): the end screen follows, a frame later, once the fight that ended it
-- is settled.
function WorldMapState.ChangeGameState(state)
    import("Debugging")
    import("GamePublic")
    import("TimerManager")
    Debugging.Log("WorldMapState.ChangeGameState " .. tostring(state))
    WorldMapState.EndState = state
    TimerManager.Instance:Yield(1, function()
        GamePublic.Instance.GameStatesManager:ChangeState("EndState")
    end)
end
