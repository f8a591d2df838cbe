-- The battle's script side: once the field is built the fight starts running; the HUD's orders come later.
--
-- For script authors: WarState.ShowEndWord is called as a duel ends, and right after it returns the battle drops
-- every pending timer, those this function makes included. What follows the end words must therefore start from a
-- routine or from the player's tap (WarState.Continue), never from a timer.
WarState = {}

function WarState.OnEnter()
    import("WarControl")
    local war = WarControl.Instance
    war.m_statesManager:ChangeState("WarStatesRunning")
    war.IsPause = false
end

-- A skill's grey overlay outlives the battle's scene, and a skill cut off by the end of the battle would still
-- count as running in the next one.
function WarState.OnExit()
    import("MagicControl")
    MagicControl.Instance:UnInitialize()
    if DialogueControl ~= nil then
        DialogueControl.Clear()
    end
end

-- The end words of a duel: `side` lost it (1 the computer, 2 the player), by retreat (kind 1) or by a fall (2).
-- They also settle what comes next, which WarState.Continue does once the player has read them.
function WarState.ShowEndWord(side, kind)
    import("Debugging")
    local words
    if side == 1 then
        words = kind == 1 and "敌将败走！" or "敌将授首！"
    else
        words = kind == 1 and "我军撤退……" or "我将阵亡……"
    end
    WarState.LastEndWord = words
    WarState.NextStep = WarState.ChooseNextStep()
    Debugging.Log("WarState.ShowEndWord " .. tostring(side) .. " " .. tostring(kind) .. ": " .. words)
    if DialogueControl ~= nil then
        DialogueControl.Show({ words = words, button = WarState.ContinueLabel, onClose = WarState.Continue })
    end
end

-- A side still has a general who may fight (the selection state's own list of them).
function WarState.HasActiveGeneral(side)
    return #BattleSelectState.ActiveGenerals(side) > 0
end

-- A special duel ends on its own rule; a battle from the map goes on with another pair while each side still has
-- an active general, and is handed back to the map otherwise.
function WarState.ChooseNextStep()
    import("WarControl")
    import("GamePublic")
    if WarControl.Instance:IsEventSolo() then
        return "event"
    end
    if GamePublic.Instance.IsInternalAffairsSolo then
        return "affairs"
    end
    if WarState.HasActiveGeneral(1) and WarState.HasActiveGeneral(2) then
        return "duel"
    end
    return "over"
end

-- The label of the end words' button.
WarState.ContinueLabel = "继续"

-- The player dismissed the end words (the end words' box calls it; a headless run may call it itself). What the
-- end words settled happens once.
function WarState.Continue()
    import("WarControl")
    import("GamePublic")
    import("GameStatesManager")
    local step = WarState.NextStep
    WarState.NextStep = nil
    local war = WarControl.Instance
    if step == "event" then
        war:EndEventSolo()
    elseif step == "affairs" then
        war:EndInternalAffairsSolo()
    elseif step == "duel" then
        GamePublic.Instance.GameStatesManager:ChangeState("BattleSelectState")
    elseif step == "over" then
        war:WarOverResult()
    end
end
