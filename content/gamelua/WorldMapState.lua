-- The world map's script side: the date strip, the map's month (it ends after MonthSeconds of the map running,
-- into the next month's internal affairs), the marching orders kept from internal affairs, the battle dialogue
-- before a meeting, the battle it leads into and its outcome on the way back, and the end of the game.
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
    WorldMapState.ShowBattleOutcome()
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
    import("GamePublic")
    local king = GamePublic.Instance.CurrentKing
    if army.King == king then
        return "我军" .. army.Major .. "部队攻打" .. city .. "城!"
    end
    return city .. "城遭到" .. army.Major .. "军的攻击!"
end

function WorldMapState.ArmyToArmyText(army1, army2)
    import("GamePublic")
    local mine, other = army1, army2
    if army2.King == GamePublic.Instance.CurrentKing then
        mine, other = army2, army1
    end
    return "我军" .. mine.Major .. "部队遭遇" .. other.Major .. "军, 发生战斗!"
end

-- What the player is told once a meeting is settled: the city taken or held, the enemy beaten or not, and the
-- loot the settlement found.
function WorldMapState.OutcomeText(army, target, award)
    local king = GamePublic.Instance.CurrentKing
    local text
    if type(target) == "string" then
        local owner = GamePublic.Instance.DataManager:GetCityInfo(target).King
        if army.King == king then
            text = owner == king and ("我军攻占了" .. target .. "城!") or ("我军攻打" .. target .. "城失利, 撤退了。")
        else
            text = owner == king and ("我军击退了" .. army.Major .. "军!") or (target .. "城被" .. army.Major .. "军攻占了!")
        end
    else
        local mine, other = army, target
        if other.King == king then
            mine, other = target, army
        end
        -- An army beaten on the map escapes or is gone.
        local state = tostring(other.State)
        local beaten = state == "3" or state == "4"
        text = beaten and ("我军击败了" .. other.Major .. "军!") or ("我军被" .. other.Major .. "军击退了。")
    end
    if award ~= nil and award ~= "" then
        text = text .. " " .. award
    end
    return text
end

-- The battle a meeting of the player's led into, until the map shows its outcome.
local battle = nil

-- The text of a fought battle's outcome: a city's by its owner now, two armies' by the last duel (the player
-- fights on the Right, so the Left's loss is his win).
function WorldMapState.BattleOutcomeText(army, target, award)
    import("WarControl")
    if type(target) == "string" then
        return WorldMapState.OutcomeText(army, target, award)
    end
    local king = GamePublic.Instance.CurrentKing
    local other = army.King == king and target or army
    local text = WarControl.Instance.WarResult == 1 and ("我军击败了" .. other.Major .. "军!")
        or ("我军被" .. other.Major .. "军击退了。")
    if award ~= nil and award ~= "" then
        text = text .. " " .. award
    end
    return text
end

-- Back from the battle: its outcome and loot in one message, the map paused until it is closed.
function WorldMapState.ShowBattleOutcome()
    if battle == nil then
        return
    end
    local fought = battle
    battle = nil
    local map = WorldMapControl.Instance
    local award = map.m_awardString
    map.m_awardString = ""
    map.IsPause = true
    DialogueControl.ShowBettleAwardDiaog(WorldMapState.BattleOutcomeText(fought.army, fought.target, award))
end

-- The meeting is fought out. A meeting of the player's goes into the battle: the selection screen chooses each
-- duel's pair, and the map comes back with the settlement made. Any other is settled at once in a chain of
-- duels, and the loot or repulse message follows on the map, which runs again once it is closed.
function WorldMapState.Fight(army, target, text)
    import("Debugging")
    import("WorldMapControl")
    import("WarControl")
    import("GamePublic")
    if WarControl.Instance.WarType ~= 0 then
        Debugging.Log("WorldMapState.Fight " .. text .. ": into the battle")
        battle = { army = army, target = target }
        WorldMapControl.Instance.IsPause = false
        GamePublic.Instance.GameStatesManager:ChangeState("BattleSelectState")
        return
    end
    WorldMapState.SettleByDuels(army, target, text)
end

-- A meeting settled at once in a chain of automatic duels, on the map, with its loot or repulse message.
function WorldMapState.SettleByDuels(army, target, text)
    import("ArmyControl")
    import("Debugging")
    import("WorldMapControl")
    local map = WorldMapControl.Instance
    Debugging.Log("WorldMapState.Fight " .. text .. ": settled by automatic duels")
    map.IsPause = false
    local control = army.ArmyCtrl
    if control == nil then
        return
    end
    control:Attack(target, true)
    local award = map.m_awardString
    map.m_awardString = ""
    map.IsPause = true
    DialogueControl.ShowBettleAwardDiaog(WorldMapState.OutcomeText(army, target, award))
end

-- The map stays paused until the player answers: "fight" is the one answer.
local function ShowWarDialogue(army, target, text)
    DialogueControl.Show({
        name = "战报",
        words = text,
        button = "迎战",
        onClose = function()
            WorldMapState.Fight(army, target, text)
        end,
    })
end

function WorldMapState.SetWarDialogueCityToArmy(city, army)
    import("ArmyInfo")
    ShowWarDialogue(army, city, WorldMapState.CityToArmyText(city, army))
end

function WorldMapState.SetWarDialogueArmyToArmy(army1, army2)
    import("ArmyInfo")
    ShowWarDialogue(army1, army2, WorldMapState.ArmyToArmyText(army1, army2))
end

-- The end of the game ("End" when the player's king has united the land, "GameOver" when he is gone): the end
-- screen follows a frame later, once the fight that ended the game is settled.
function WorldMapState.ChangeGameState(state)
    import("TimerManager")
    import("Debugging")
    import("GamePublic")
    Debugging.Log("WorldMapState.ChangeGameState " .. tostring(state))
    WorldMapState.EndState = state
    EndState.Kind = state
    TimerManager.Instance:Yield(1, function()
        GamePublic.Instance.GameStatesManager:ChangeState("EndState")
    end)
end
