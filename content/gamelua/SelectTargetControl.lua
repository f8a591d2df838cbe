-- The target menu opened by a tap on the map (the map is paused meanwhile): the tapped city first, then every
-- army under the finger. It shows the city's details, or an army's when its entry is tapped, and offers to march
-- on the city. Closing it, or the march setting out, lets the map run again.
SelectTargetControl = { City = nil, Armys = {} }
SelectTargetControl.Path = "Prefabs/UI/SelectTarget"

local view = nil

local function Store()
    return GamePublic.Instance.DataManager
end

local function Child(path)
    local transform = view and view.transform:Find(path)
    return transform and transform.gameObject
end

local function OnClick(go, handler)
    go:GetComponent(Button.GetClassType()).onClick:AddListener(handler)
end

function SelectTargetControl.AddCity(city)
    SelectTargetControl.City = city
    SelectTargetControl.Armys = {}
end

function SelectTargetControl.AddArmy(army)
    table.insert(SelectTargetControl.Armys, army)
end

function SelectTargetControl.CityDetails(name)
    local city = Store():GetCityInfo(name)
    if city == nil then
        return ""
    end
    local king = city.King ~= "" and city.King or "无"
    return "君主：" .. king .. "\n太守：" .. city.Major .. "\n武将：" .. city.Generals.Count .. "\n金钱：" ..
        city.Money .. "\n人口：" .. city.Population .. "\n防御：" .. city.Defense
end

function SelectTargetControl.ArmyDetails(army)
    return "君主：" .. army.King .. "\n主将：" .. army.Major .. "\n武将：" .. army.Generals.Count .. "\n出发：" ..
        army.CityFrom .. "\n目标：" .. army.CityTo
end

local function Close()
    if view == nil then
        return
    end
    InputManager.Instance:PopOnEscapeEvent(SelectTargetControl.Close)
    UIManager.Instance:DestroyView(SelectTargetControl.Path)
    view = nil
end

-- Closes the menu and lets the map run.
function SelectTargetControl.Close()
    Close()
    WorldMapControl.Instance.IsPause = false
end

function SelectTargetControl.OnMarch()
    local target = SelectTargetControl.City
    Close()
    MarchControl.Open(target, function()
        WorldMapControl.Instance.IsPause = false
    end)
end

function SelectTargetControl.Initialize()
    for _, name in ipairs({ "UIManager", "InputManager", "GamePublic", "DataManager", "WorldMapControl", "Utility",
                            "Button", "Vector2", "RectTransform", "GameObject", "Component", "Transform" }) do
        import(name)
    end
    Close()
    view = UIManager.Instance:ShowView(SelectTargetControl.Path)
    if view == nil then
        WorldMapControl.Instance.IsPause = false
        return
    end
    InputManager.Instance:PushOnEscapeEvent(SelectTargetControl.Close)
    local city = SelectTargetControl.City
    Utility.SetText(Child("Body/Title"), city or "")
    Utility.SetText(Child("Body/Details"), city and SelectTargetControl.CityDetails(city) or "")
    Child("Body/Buttons/ButtonMarch"):SetActive(city ~= nil)
    OnClick(Child("Body/Buttons/ButtonMarch"), SelectTargetControl.OnMarch)
    OnClick(Child("Body/Buttons/ButtonClose"), SelectTargetControl.Close)
    local buttons = Child("Body/Buttons")
    local close = Child("Body/Buttons/ButtonClose")
    for index, army in ipairs(SelectTargetControl.Armys) do
        local go = Utility.AddChild(buttons, Child("Body/Buttons/Example"))
        go.name = "Army" .. index
        go:SetActive(true)
        go:GetComponent(RectTransform.GetClassType()).anchoredPosition = Vector2.New(0, -300 - index * 54)
        Utility.SetText(go.transform:Find("Label").gameObject, army.Major .. "军（" .. army.King .. "）")
        OnClick(go, function()
            Utility.SetText(Child("Body/Title"), army.Major .. "军")
            Utility.SetText(Child("Body/Details"), SelectTargetControl.ArmyDetails(army))
        end)
    end
    close.transform:SetAsLastSibling()
end

-- The map is going away: the menu goes with it.
function SelectTargetControl.Hide()
    if view then
        InputManager.Instance:PopOnEscapeEvent(SelectTargetControl.Close)
        view = nil
    end
end
