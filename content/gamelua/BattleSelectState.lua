-- The choice of each duel's generals before a battle. The computer sends its strongest active general; the player
-- picks his general and his aide among his own active generals (Pick). Its screen comes with the battle's screens;
-- until then the choice is offered by name and a script (or the demo) makes the pick.
BattleSelectState = {}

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

function BattleSelectState.OnEnter()
    import("Debugging")
    local offered = {}
    for _, general in ipairs(BattleSelectState.ActiveGenerals(2)) do
        offered[#offered + 1] = general.Name
    end
    BattleSelectState.Offered = offered
    Debugging.Log("BattleSelectState offers " .. table.concat(offered, ","))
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

function BattleSelectState.OnExit() end

function BattleSelectState.Update() end
