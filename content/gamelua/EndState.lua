-- The end of the game: the ending screen, its title and words after how the game ended (EndState.Kind, "End" or
-- "GameOver"); its button, Enter or Escape go back to the start menu.
EndState = { Kind = "GameOver" }
EndState.Path = "Prefabs/UI/EndWord"

EndState.Texts = {
    End = { "天下一统", "历经征战，群雄尽灭。主公终于平定四海，一统天下，百姓得以安居乐业。" },
    GameOver = { "大业未成", "主公败亡，麾下离散。天下依旧纷争不休，英雄的故事到此为止。" },
}

local function Back()
    InputManager.Instance:PopOnEscapeEvent(Back)
    GamePublic.Instance.GameStatesManager:ChangeState("StartMenuState")
end

function EndState.OnEnter()
    for _, name in ipairs({ "UIManager", "InputManager", "GamePublic", "Utility", "Button", "GameObject",
                            "Component", "Transform", "StateManager", "GameStatesManager" }) do
        import(name)
    end
    local view = UIManager.Instance:ShowView(EndState.Path)
    if view == nil then
        return
    end
    local texts = EndState.Texts[EndState.Kind] or EndState.Texts.GameOver
    Utility.SetText(view.transform:Find("Title").gameObject, texts[1])
    Utility.SetText(view.transform:Find("Words").gameObject, texts[2])
    view.transform:Find("Buttons/ButtonReturn"):GetComponent(Button.GetClassType()).onClick:AddListener(Back)
    InputManager.Instance:PushOnEscapeEvent(Back)
end

function EndState.OnExit()
    InputManager.Instance:PopOnEscapeEvent(Back)
    UIManager.Instance:DestroyView(EndState.Path)
end
