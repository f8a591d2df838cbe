-- The battle's script side: once the field is built the fight starts running; the HUD's orders come later.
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
