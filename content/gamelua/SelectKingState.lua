-- The choice of the king: the era list calls OnEnter once the era is loaded; the view's king list selects the
-- first king at once, and the start button begins the game with the selected one.
SelectKingState = {}

local ViewPath = "Prefabs/UI/SelectKingView"

function SelectKingState.OnEnter()
    import("UIManager")
    import("InputManager")
    import("GamePublic")
    import("Utility")
    import("StateManager")
    import("GameStatesManager")
    import("GameObject")
    import("Component")
    import("Transform")
    local view = UIManager.Instance:ShowView(ViewPath)
    SelectKingView.Init(view)
    InputManager.Instance:AddOnClickEvent(view.transform:Find("Frame/Buttons/ButtonOK").gameObject,
        SelectKingState.OnConfirm)
end

function SelectKingState.OnExit()
    UIManager.Instance:DestroyView(ViewPath)
    SelectKingView.Init(nil)
end

-- The game begins with the king the list selected (the list has set it as the current king).
function SelectKingState.OnConfirm()
    local game = GamePublic.Instance
    if game.CurrentKing == nil or game.CurrentKing == "" then
        return
    end
    game.IsFirstEnter = true
    game.GameStatesManager:ChangeState("InternalAffairsState")
end
