-- The choice of each duel's generals before a battle. The computer sends its strongest active general; the player
-- picks his general and then his aide among his own active generals, by a tap or a click on an entry, or by the
-- arrow keys and Enter. The pair is then preloaded and the battle entered.
BattleSelectState = {}
BattleSelectState.Path = "Prefabs/UI/BattleSelect"

-- The entries of a page: five columns of five rows.
local Columns, Rows = 5, 5
local StepX, StepY = 196, 80
local Left, Top = 103, -250

local view = nil
-- The screen's turn: "general", then "aide", then "picked" once the pair is on its way into the battle.
local turn = nil
local chosen = nil
local page = 1
local shown = {}

-- The active generals of a side, as a Lua list of records in the order of the side's list.
function BattleSelectState.ActiveGenerals(side)
    import("WarControl")
    import("GamePublic")
    import("DataManager")
    import("GeneralInfo")
    local list = {}
    local names = WarControl.Instance:GetGenerals(side)
    if names == nil then
        return list
    end
    local store = GamePublic.Instance.DataManager
    for i = 0, names.Length - 1 do
        local general = store:GetGeneralInfo(names[i])
        if general ~= nil and general.IsActive then
            list[#list + 1] = general
        end
    end
    return list
end

-- The strongest active general of the computer's side; the first of equals.
function BattleSelectState.ComputerGeneral()
    local best = nil
    for _, general in ipairs(BattleSelectState.ActiveGenerals(1)) do
        if best == nil or general.Strength > best.Strength then
            best = general
        end
    end
    return best
end

-- What an entry tells of a general besides his name.
function BattleSelectState.NumbersOf(general)
    return "武" .. general.Strength .. " 智" .. general.Intellect .. " 兵" .. general.SoldierCur .. " 骑" ..
        general.KnightCur
end

local function Find(path)
    local transform = view.transform:Find(path)
    return transform and transform.gameObject
end

local function OnClick(go, handler)
    go:GetComponent(Button.GetClassType()).onClick:AddListener(handler)
end

local function ShowGeneral(go, general)
    Utility.SetGeneralFace(Find(go .. "/Face"), general.Name)
    Utility.SetText(Find(go .. "/Name"), general.Name)
    Utility.SetText(Find(go .. "/Numbers"), BattleSelectState.NumbersOf(general))
end

-- The generals the player may pick in this turn: all his active ones, less his general in the aide's turn.
local function Candidates()
    local list = {}
    for _, general in ipairs(BattleSelectState.ActiveGenerals(2)) do
        if turn ~= "aide" or general.Name ~= chosen then
            list[#list + 1] = general
        end
    end
    return list
end

local ShowTurn

local function OnEntry(name)
    if turn == "general" then
        chosen = name
        if #BattleSelectState.ActiveGenerals(2) > 1 then
            turn = "aide"
            page = 1
            ShowTurn()
            return
        end
        BattleSelectState.Choose(chosen, "")
    elseif turn == "aide" then
        BattleSelectState.Choose(chosen, name)
    end
end

ShowTurn = function()
    for _, go in ipairs(shown) do
        Object.Destroy(go)
    end
    shown = {}
    local list = Candidates()
    local perPage = Columns * Rows
    local pages = math.max(1, math.ceil(#list / perPage))
    if page > pages then
        page = 1
    end
    Utility.SetText(Find("Body/Title"), turn == "aide" and "选择副将" or "选择出战武将")
    local hint = turn == "aide" and ("主将 " .. chosen .. "，再选一员副将") or "选一员武将出战"
    if pages > 1 then
        hint = hint .. "（" .. page .. "/" .. pages .. "）"
    end
    Utility.SetText(Find("Body/Hint"), hint)
    local items = Find("Body/Items")
    local example = Find("Body/Items/Example")
    for index = (page - 1) * perPage + 1, math.min(#list, page * perPage) do
        local general = list[index]
        local at = index - (page - 1) * perPage - 1
        local go = Utility.AddChild(items, example)
        go.name = general.Name
        go:SetActive(true)
        go:GetComponent(RectTransform.GetClassType()).anchoredPosition =
            Vector2.New(Left + (at % Columns) * StepX, Top - math.floor(at / Columns) * StepY)
        ShowGeneral("Body/Items/" .. general.Name, general)
        local name = general.Name
        OnClick(go, function()
            OnEntry(name)
        end)
        shown[#shown + 1] = go
    end
    -- The buttons last, so the keys go over the entries first.
    for _, button in ipairs({ "ButtonNoAide", "ButtonMore" }) do
        Find("Body/Items/" .. button).transform:SetAsLastSibling()
    end
    Find("Body/Items/ButtonNoAide"):SetActive(turn == "aide")
    Find("Body/Items/ButtonMore"):SetActive(pages > 1)
end

-- Escape in the aide's turn goes back to the choice of the general; a battle has no way out before its duel.
local function OnEscape()
    if turn == "aide" then
        turn = "general"
        chosen = nil
        page = 1
        ShowTurn()
    end
end

function BattleSelectState.OnEnter()
    for _, name in ipairs({ "UIManager", "InputManager", "Utility", "Object", "Button", "Vector2", "RectTransform",
                            "GameObject", "Component", "Transform", "Debugging" }) do
        import(name)
    end
    local offered = {}
    for _, general in ipairs(BattleSelectState.ActiveGenerals(2)) do
        offered[#offered + 1] = general.Name
    end
    BattleSelectState.Offered = offered
    Debugging.Log("BattleSelectState offers " .. table.concat(offered, ","))
    turn, chosen, page, shown = "general", nil, 1, {}
    local enemy = BattleSelectState.ComputerGeneral()
    if enemy == nil or #offered == 0 then
        -- Without the map's inputs (a first scene of its own) there is no battle to hand back.
        import("WarControl")
        if WarControl.Instance.WarType ~= 0 then
            BattleSelectState.HandBackUnfought(enemy == nil)
        end
        return
    end
    view = UIManager.Instance:ShowView(BattleSelectState.Path)
    if view == nil then
        return
    end
    InputManager.Instance:PushOnEscapeEvent(OnEscape)
    Utility.SetGeneralFace(Find("Body/Enemy/Face"), enemy.Name)
    Utility.SetText(Find("Body/Enemy/Name"), "敌将 " .. enemy.Name)
    Utility.SetText(Find("Body/Enemy/Numbers"), BattleSelectState.NumbersOf(enemy))
    OnClick(Find("Body/Items/ButtonNoAide"), function()
        if turn == "aide" then
            BattleSelectState.Choose(chosen, "")
        end
    end)
    OnClick(Find("Body/Items/ButtonMore"), function()
        page = page + 1
        ShowTurn()
    end)
    ShowTurn()
end

-- A side without a general who may fight has lost the battle before a duel: it is handed back at once (the
-- computer's loss when neither side has one).
function BattleSelectState.HandBackUnfought(computerLost)
    import("WarControl")
    turn = "picked"
    local war = WarControl.Instance
    war.WarResult = computerLost and 1 or 2
    Debugging.Log("BattleSelectState: no duel to fight; the " .. (computerLost and "computer" or "player") ..
        " has lost")
    war:WarOverResult()
end

-- The screen's pick: once made, the screen takes no more while the pair is loaded.
function BattleSelectState.Choose(generalName, aideName)
    if turn == "picked" then
        return
    end
    turn = "picked"
    Debugging.Log("BattleSelectState picks " .. generalName .. " with " .. (aideName ~= "" and aideName or "no aide"))
    if not BattleSelectState.Pick(generalName, aideName) then
        turn = "general"
    end
end

-- The player's pick: his general and his aide (empty for none). The computer's general and the battle set-up's
-- aide stand against them, and the pair is preloaded into the battle.
function BattleSelectState.Pick(generalName, aideName)
    import("WarControl")
    local enemy = BattleSelectState.ComputerGeneral()
    if enemy == nil then
        return false
    end
    local war = WarControl.Instance
    war:SetGeneralName(enemy.Name, generalName, 0, 1, aideName or "")
    war:PreLoadResource()
    return true
end

-- The screen's turn ("general", "aide" or "picked"), nil while the state is not entered.
function BattleSelectState.Turn()
    return turn
end

function BattleSelectState.OnExit()
    if view ~= nil then
        InputManager.Instance:PopOnEscapeEvent(OnEscape)
        UIManager.Instance:DestroyView(BattleSelectState.Path)
    end
    view, turn, chosen, shown = nil, nil, nil, {}
end

function BattleSelectState.Update() end
