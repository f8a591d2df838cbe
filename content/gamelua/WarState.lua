-- The battle's script side: once the field is built the fight starts running; the HUD's orders come later.
WarState = {}

function WarState.OnEnter()
    import("WarControl")
    local war = WarControl.Instance
    war.m_statesManager:ChangeState("WarStatesRunning")
    war.IsPause = false
end

function WarState.OnExit() end
