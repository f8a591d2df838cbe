-- The king-picking map of the diplomacy panels: it closes once a king is confirmed for the open panel.
ForceMapControl = {}

local ViewPath = "Prefabs/UI/ForceMap"

function ForceMapControl.Initialize() end

function ForceMapControl.MoveExit()
    import("UIManager")
    UIManager.Instance:DestroyView(ViewPath)
end
