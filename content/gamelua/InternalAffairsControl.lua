-- The month's menu: the state of the player's king on the left, and the menus on the right. The panels the menus
-- open come back here when they close (Initialize), which shows the state again, since a panel may have changed
-- it.
InternalAffairsControl = { Returns = 0 }

local view = nil
-- Whether a panel of the menu is open over it: the menu takes no second one meanwhile.
local busy = false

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

-- A panel has closed: the menu is free again.
function InternalAffairsControl.Initialize()
    import("Debugging")
    InternalAffairsControl.Returns = InternalAffairsControl.Returns + 1
    busy = false
    InternalAffairsControl.ShowInfo()
end

-- Runs `open` unless a panel is open already.
local function Menu(open)
    return function()
        if busy then
            return
        end
        busy = true
        open()
    end
end

local function ShowPanel(path)
    return function()
        UIManager.Instance:ShowView(path)
    end
end

-- The slots come back to the menu however they close.
local function WhenClosed(slots)
    if slots then
        slots.onClose = InternalAffairsControl.Initialize
    else
        InternalAffairsControl.Initialize()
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
    busy = false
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
    busy = false
end

function InternalAffairsControl.OnNextMonth()
    if busy then
        return
    end
    GamePublic.Instance.GameStatesManager:ChangeState("WorldMapState")
end

-- Back to the start menu, after a word of confirmation: what is not saved is lost.
function InternalAffairsControl.OnTitle()
    if busy then
        return
    end
    busy = true
    MessageBox.ShowLua("返回标题画面? 未保存的进度将会丢失。", function()
        busy = false
        GamePublic.Instance.GameStatesManager:ChangeState("StartMenuState")
    end, function()
        busy = false
    end)
end
