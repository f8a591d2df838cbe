-- The start menu's script side. The menu's screen comes with the menu; until then entering and leaving are logged.
StartMenuState = {}

function StartMenuState.OnEnter()
    import("Debugging")
    Debugging.Log("StartMenuState.OnEnter")
end

function StartMenuState.OnExit()
    import("Debugging")
    Debugging.Log("StartMenuState.OnExit")
end
