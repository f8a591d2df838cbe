-- The choice of the era: the era list's view, which loads the era a tap names and moves on to the kings.
SelectTimesState = {}

local ViewPath = "Prefabs/UI/SelectTimesCS"

function SelectTimesState.OnEnter()
    import("UIManager")
    UIManager.Instance:ShowView(ViewPath)
end

function SelectTimesState.OnExit()
    UIManager.Instance:DestroyView(ViewPath)
end
