-- The world map's script side: the date strip, the map's month (it ends after MonthSeconds of the map running,
-- into the next month's internal affairs), the marching orders kept from internal affairs, the battle dialogue
-- before a meeting and the end of the game.
WorldMapState = {}

WorldMapState.MonthSeconds = 20

local elapsed = 0
local firstFrame = false

-- The map's month has begun: a loaded game is from here on a game like any other, so the next month's entry runs
-- the scripts' month and the autosave again.
function WorldMapState.OnEnter()
    for _, name in ipairs({ "GamePublic", "WorldMapControl", "Time", "StateManager", "GameStatesManager",
                            "Debugging", "DataManager", "KingInfo", "CityInfo", "GeneralInfo", "ArmyInfo",
                            "List_string" }) do
        import(name)
    end
    GamePublic.Instance.IsLoadRecord = false
    elapsed = 0
    firstFrame = true
    HistoryTimeControl.Show()
end

function WorldMapState.OnExit()
    SelectTargetControl.Hide()
    HistoryTimeControl.Hide()
    DialogueControl.Clear()
    PickListView.Close()
end

function WorldMapState.OnUpdate()
    if firstFrame then
        firstFrame = false
        MarchControl.SendPending()
    end
    if WorldMapControl.Instance.IsPause then
        return
    end
    elapsed = elapsed + Time.deltaTime
    if elapsed >= WorldMapState.MonthSeconds then
        elapsed = 0
        OnInternamAffairsEnter.MapMonthEnded = true
        GamePublic.Instance.GameStatesManager:ChangeState("InternalAffairsState")
    end
end

-- The seconds the map's month has run.
function WorldMapState.MonthElapsed()
    return elapsed
end

function WorldMapState.CityToArmyText(city, army)
    local king = GamePublic.Instance.CurrentKing
    if army.King == king then
        return "我军" .. army.Major .. "部队攻打" .. city .. "城!"
    end
    return city .. "城遭到" .. army.Major .. "军的攻击!"
end

function WorldMapState.ArmyToArmyText(army1, army2)
    local mine, other = army1, army2
    if army2.King == GamePublic.Instance.CurrentKing then
        mine, other = army2, army1
    end
    return "我军" .. mine.Major .. "部队遭遇" .. other.Major .. "军, 发生战斗!"
end

-- The meeting is fought out: until the battle field takes it, the two sides' generals settle it in a chain of
-- duels.
function WorldMapState.Fight()
    Debugging.Log("WorldMapState.Fight")
    WorldMapControl.Instance.IsPause = false
end

local function ShowWarDialogue(text)
    DialogueControl.Show({ name = "战报", words = text, button = "迎战", onClose = WorldMapState.Fight })
end

function WorldMapState.SetWarDialogueCityToArmy(city, army)
    ShowWarDialogue(WorldMapState.CityToArmyText(city, army))
end

function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    ShowWarDialogue(WorldMapState.ArmyToArmyText(army1, army2))
end

-- The end of the game: "End" when the player's king has united the land, "GameOver" when he is gone.
function WorldMapState.ChangeGameState(state)
    EndState.Kind = state
    GamePublic.Instance.GameStatesManager:ChangeState("EndState")
end
