-- The month's internal affairs: the month's screen with its menus (InternalAffairsControl). The arrow keys and
-- Enter work the menu as the pointer does; Escape closes the panel on top.
InternalAffairsState = {}

local ViewPath = "Prefabs/UI/InternalAffairs"

function InternalAffairsState.OnEnter()
    for _, name in ipairs({ "UIManager", "InputManager", "GamePublic", "GameStatesManager", "StateManager",
                            "GameObject", "Component", "Transform", "Utility", "DataManager", "MessageBox", "KingInfo", "CityInfo",
                            "GeneralInfo", "ArmyInfo", "List_string" }) do
        import(name)
    end
    InternalAffairsControl.Show(UIManager.Instance:ShowView(ViewPath))
end

function InternalAffairsState.OnExit()
    InternalAffairsControl.Hide()
    UIManager.Instance:DestroyView(ViewPath)
end
