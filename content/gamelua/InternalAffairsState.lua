-- The month's internal affairs: for now its screen holds three entries, saving the game into a slot, loading a
-- slot (which enters that slot's month) and going on to the world map. The arrow keys and Enter work the entries
-- as the pointer does; Escape closes the slots.
InternalAffairsState = {}

local ViewPath = "Prefabs/UI/InternalAffairs"

local view = nil

local function OnClick(path, handler)
    InputManager.Instance:AddOnClickEvent(view.transform:Find(path).gameObject, handler)
end

function InternalAffairsState.OnEnter()
    import("UIManager")
    import("InputManager")
    import("GamePublic")
    import("GameStatesManager")
    import("StateManager")
    import("GameObject")
    import("Component")
    import("Transform")
    view = UIManager.Instance:ShowView(ViewPath)
    OnClick("Menu/ButtonSave", InternalAffairsState.OnSave)
    OnClick("Menu/ButtonLoad", InternalAffairsState.OnLoad)
    OnClick("Menu/ButtonNextMonth", InternalAffairsState.OnNextMonth)
end

function InternalAffairsState.OnExit()
    UIManager.Instance:DestroyView(ViewPath)
    view = nil
end

function InternalAffairsState.OnSave()
    RecordSlotsView.OpenSave()
end

function InternalAffairsState.OnLoad()
    RecordSlotsView.OpenLoadIntoMonth()
end

function InternalAffairsState.OnNextMonth()
    GamePublic.Instance.GameStatesManager:ChangeState("WorldMapState")
end
