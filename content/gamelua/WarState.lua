-- The battle's script side: once the field is built the fight starts running; the HUD's orders come later.
--
-- For script authors: WarState.ShowEndWord is called as a duel ends, and right after it returns the battle drops
-- every pending timer, those this function makes included. What follows the end words must therefore start from a
-- routine or from the player's tap, never from a timer.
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
end

-- The end words of a duel: `side` lost it (1 the computer, 2 the player), by retreat (kind 1) or by a fall (2).
-- The next duel or the hand-back is not chosen here yet.
function WarState.ShowEndWord(side, kind)
    import("Debugging")
    local words
    if side == 1 then
        words = kind == 1 and "敌将败走！" or "敌将授首！"
    else
        words = kind == 1 and "我军撤退……" or "我将阵亡……"
    end
    WarState.LastEndWord = words
    Debugging.Log("WarState.ShowEndWord " .. tostring(side) .. " " .. tostring(kind) .. ": " .. words)
end
