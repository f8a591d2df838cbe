-- The start menu: a new game goes to the era list, loading waits for the saves, the options panel sets the option
-- flags, the difficulty and the two mute switches (each stored at once through its setter), and quit ends the
-- game. The arrow keys and Enter work the menu as the pointer does; Escape closes the options panel.
StartMenuState = {}

local ViewPath = "Prefabs/UI/StartMenu"

-- Each option toggle: its object's name, the flag it shows and the setter that stores it.
local OptionFlags = {
    { "SpeedUp", "IsSpeedUp", "SetSpeedUp" },
    { "SoldierHalf", "IsSoldierHalf", "SetSoldierHalf" },
    { "IsLevelUp", "IsLevelUp", "SetIsLevelUp" },
    { "IsSeckill", "IsSeckill", "SetIsSeckill" },
    { "IsHelper", "IsHelper", "SetIsHelper" },
    { "IsShowScene", "IsShowScene", "SetIsScene" },
    { "IsGeneralStatus", "IsGeneralStatus", "SetIsGeneralStatus" },
    { "IsIntellect", "IsIntellect", "SetIsIntellect" },
    { "IsSoldier", "IsSoldier", "SetIsSoldier" },
    { "IsAutoSave", "IsAutoSave", "SetIsAutoSave" },
}
local DifficultyCount = 3

local view = nil
local optionsOpen = false

local function Child(path)
    local transform = view.transform:Find(path)
    return transform and transform.gameObject
end

local function OnClick(path, handler)
    InputManager.Instance:AddOnClickEvent(Child(path), handler)
end

-- The toggle shows the state; its handlers come after, so nothing is stored again.
local function ShowToggle(path, isOn)
    Child(path):GetComponent(Toggle.GetClassType()).isOn = isOn
end

local function OnToggle(path, handler)
    InputManager.Instance:AddOnToggleEvent(Child(path), function(go, isOn) handler(isOn) end)
end

function StartMenuState.OnEnter()
    import("Debugging")
    import("UIManager")
    import("InputManager")
    import("GamePublic")
    import("SoundController")
    import("Utility")
    import("Toggle")
    import("StateManager")
    import("GameStatesManager")
    import("Application")
    import("GameObject")
    import("Component")
    import("Transform")
    Debugging.Log("StartMenuState.OnEnter")
    view = UIManager.Instance:ShowView(ViewPath)
    optionsOpen = false
    Utility.SetImage(Child("BG"), "MENU/TITLEBG2")
    OnClick("Menu/ButtonNewGame", StartMenuState.OnNewGame)
    OnClick("Menu/ButtonLoad", StartMenuState.OnLoad)
    OnClick("Menu/ButtonOptions", StartMenuState.OpenOptions)
    OnClick("Menu/ButtonQuit", StartMenuState.OnQuit)
    StartMenuState.InitOptions()
end

function StartMenuState.OnExit()
    import("Debugging")
    Debugging.Log("StartMenuState.OnExit")
    StartMenuState.CloseOptions()
    UIManager.Instance:DestroyView(ViewPath)
    view = nil
end

function StartMenuState.OnNewGame()
    GamePublic.Instance.GameStatesManager:ChangeState("SelectTimesState")
end

-- Loading a saved game: the load slots open over the menu.
function StartMenuState.OnLoad()
    RecordSlotsView.OpenLoadIntoMonth()
end

function StartMenuState.OnQuit()
    Application.Quit()
end

function StartMenuState.InitOptions()
    local game = GamePublic.Instance
    local sound = SoundController.Instance
    local items = "Options/Body/Items/"
    for _, option in ipairs(OptionFlags) do
        ShowToggle(items .. option[1], game[option[2]])
    end
    local difficulty = math.max(0, math.min(DifficultyCount - 1, game.Difficulty))
    ShowToggle(items .. "Difficulty" .. difficulty, true)
    ShowToggle(items .. "MusicMute", sound.isMusicMute)
    ShowToggle(items .. "EffectMute", sound.isEffectMute)

    for _, option in ipairs(OptionFlags) do
        local setter = option[3]
        OnToggle(items .. option[1], function(isOn) game[setter](game, isOn) end)
    end
    for level = 0, DifficultyCount - 1 do
        OnToggle(items .. "Difficulty" .. level, function(isOn)
            if isOn then
                game.Difficulty = level
            end
        end)
    end
    OnToggle(items .. "MusicMute", function(isOn) sound:SetMusicMute(isOn) end)
    OnToggle(items .. "EffectMute", function(isOn) sound:SetEffectMute(isOn) end)
    OnClick(items .. "ButtonClose", StartMenuState.CloseOptions)
end

function StartMenuState.OpenOptions()
    if optionsOpen then
        return
    end
    optionsOpen = true
    Child("Options"):SetActive(true)
    InputManager.Instance:PushOnEscapeEvent(StartMenuState.CloseOptions)
end

function StartMenuState.CloseOptions()
    if not optionsOpen then
        return
    end
    optionsOpen = false
    InputManager.Instance:PopOnEscapeEvent(StartMenuState.CloseOptions)
    if view then
        Child("Options"):SetActive(false)
    end
end
