-- The month's menu: the state of the player's king on the left, and the menus on the right. The panels the menus
-- open come back here when they close (Initialize), which shows the state again, since a panel may have changed
-- it.
InternalAffairsControl = { Returns = 0 }

local view = nil
-- The open slots screen, and whether the way back to the start menu is being asked.
local slots = nil
local confirming = false

-- The panels the menu opens, which take the screen while they are open.
local PanelPaths = { "Prefabs/UI/UsePlotPanel", "Prefabs/UI/PromotionPanel", "Prefabs/UI/AllianceUIPanel",
                     "Prefabs/UI/GiftUIPanel", "Prefabs/UI/ForceMap", "Prefabs/UI/SetGeneralSkillPanel" }

-- Whether a panel is open over the menu: the menu opens no second one meanwhile. Asked of the screens
-- themselves, since not every panel says when it closes.
function InternalAffairsControl.IsPanelOpen()
    if PickListView.IsOpen() or confirming or (slots ~= nil and not slots.closed) or DialogueControl.IsShowing() then
        return true
    end
    for _, path in ipairs(PanelPaths) do
        if UIManager.Instance:GetView(path) ~= nil then
            return true
        end
    end
    return false
end

local function Store()
    return GamePublic.Instance.DataManager
end

local function Child(path)
    local transform = view.transform:Find(path)
    return transform and transform.gameObject
end

-- The king's cities, generals and the money of all his cities.
function InternalAffairsControl.Counts(kingName)
    local king = Store():GetKingInfo(kingName)
    if king == nil then
        return 0, 0, 0
    end
    local money = 0
    for _, name in ipairs(MarchControl.ListToTable(king.Citys)) do
        local city = Store():GetCityInfo(name)
        if city then
            money = money + city.Money
        end
    end
    return king.Citys.Count, king.Generals.Count, money
end

function InternalAffairsControl.DateText()
    local game = GamePublic.Instance
    return game.CurrentYear .. "年" .. game.CurrentMonth .. "月"
end

function InternalAffairsControl.ShowInfo()
    if view == nil then
        return
    end
    local king = GamePublic.Instance.CurrentKing
    local cities, generals, money = InternalAffairsControl.Counts(king)
    Utility.SetText(Child("Info/King"), "君主：" .. king)
    Utility.SetText(Child("Info/Date"), InternalAffairsControl.DateText())
    Utility.SetText(Child("Info/Cities"), "城池：" .. cities)
    Utility.SetText(Child("Info/Generals"), "武将：" .. generals)
    Utility.SetText(Child("Info/Money"), "金钱：" .. money)
end

-- A panel has closed: the state is shown again.
function InternalAffairsControl.Initialize()
    InternalAffairsControl.Returns = InternalAffairsControl.Returns + 1
    InternalAffairsControl.ShowInfo()
end

-- Runs `open` unless a panel is open already.
local function Menu(open)
    return function()
        if not InternalAffairsControl.IsPanelOpen() then
            open()
        end
    end
end

local function ShowPanel(path)
    return function()
        UIManager.Instance:ShowView(path)
    end
end

-- The slots come back to the menu however they close.
local function WhenClosed(opened)
    slots = opened
    if opened then
        opened.onClose = InternalAffairsControl.Initialize
    end
end

local Entries = {
    { "Menu/ButtonMarch", function()
        MarchControl.Open(nil, function()
            InternalAffairsControl.Initialize()
        end)
    end },
    { "Menu/ButtonDiplomacy", ShowPanel("Prefabs/UI/UsePlotPanel") },
    { "Menu/ButtonCourt", ShowPanel("Prefabs/UI/PromotionPanel") },
    { "Menu/ButtonAppoint", function()
        AppointmentControl.Open()
    end },
    { "Menu/ButtonSave", function()
        WhenClosed(RecordSlotsView.OpenSave())
    end },
    { "Menu/ButtonLoad", function()
        WhenClosed(RecordSlotsView.OpenLoadIntoMonth())
    end },
}

-- Shows the menu in `screen` (the month's view) and wires its buttons.
function InternalAffairsControl.Show(screen)
    view = screen
    slots = nil
    confirming = false
    for _, entry in ipairs(Entries) do
        InputManager.Instance:AddOnClickEvent(Child(entry[1]), Menu(entry[2]))
    end
    InputManager.Instance:AddOnClickEvent(Child("Menu/ButtonNextMonth"), InternalAffairsControl.OnNextMonth)
    InputManager.Instance:AddOnClickEvent(Child("Menu/ButtonTitle"), InternalAffairsControl.OnTitle)
    InternalAffairsControl.ShowInfo()
end

function InternalAffairsControl.Hide()
    PickListView.Close()
    view = nil
    slots = nil
    confirming = false
end

function InternalAffairsControl.OnNextMonth()
    if InternalAffairsControl.IsPanelOpen() then
        return
    end
    GamePublic.Instance.GameStatesManager:ChangeState("WorldMapState")
end

-- Back to the start menu, after a word of confirmation: what is not saved is lost.
function InternalAffairsControl.OnTitle()
    if InternalAffairsControl.IsPanelOpen() then
        return
    end
    confirming = true
    MessageBox.ShowLua("返回标题画面? 未保存的进度将会丢失。", function()
        confirming = false
        GamePublic.Instance.GameStatesManager:ChangeState("StartMenuState")
    end, function()
        confirming = false
    end)
end
