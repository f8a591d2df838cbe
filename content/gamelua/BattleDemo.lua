-- The battle demo's stand-in for the selection screen: it is handed the two armies' generals and chooses the duel's
-- pair, the first of each army, with the player's second general as his aide, and preloads it. The duel then runs
-- to its end without a player; the end words close the demo. Until the formations stand the soldiers up, the field
-- gets a block of soldiers per side made here and sent running at the other.
BattleDemo = {}

function BattleDemo.Start(leftNames, rightNames)
    BattleDemo.left = leftNames
    BattleDemo.right = rightNames
    BattleDemo.ChoosePair(0)
end

function BattleDemo.ChoosePair(index)
    import("WarControl")
    import("Debugging")
    local left, right = BattleDemo.left[index], BattleDemo.right[index]
    Debugging.Log("BattleDemo chooses " .. left .. " against " .. right)
    local war = WarControl.Instance
    local aide = ""
    if index + 1 < BattleDemo.right.Length then
        aide = BattleDemo.right[index + 1]
    end
    -- The computer's general stands at the back point, the player's at the front one.
    war:SetGeneralName(left, right, 0, 1, aide)
    war:PreLoadResource()
end

function BattleDemo.OnFieldBuilt(leftName, rightName)
    BattleDemo.MakeBlock(1, leftName)
    BattleDemo.MakeBlock(2, rightName)
end

-- As many soldiers as the general leads, in columns of five 48 apart and 32 deep, facing the enemy from 250 out:
-- a front column of cavalry, every third column archers, the rest of his own force.
function BattleDemo.MakeBlock(side, name)
    import("DataManager")
    import("GamePublic")
    import("GeneralInfo")
    import("SoldierControl")
    import("Vector3")
    import("WarControl")
    local general = GamePublic.Instance.DataManager:GetGeneralInfo(name)
    if general == nil then
        return
    end
    local war = WarControl.Instance
    local sign = side == 1 and -1 or 1
    for i = 0, general.SoldierCur - 1 do
        local column = math.floor(i / 5)
        local depth = (i % 5 - 2) * 32
        local isCavalry = column == 0
        local force = general.UseForce
        if isCavalry then
            force = "骑兵"
        elseif column % 3 == 2 then
            force = "弓兵"
        end
        local man = SoldierControl.New(force, side, Vector3.New(sign * (250 + column * 48), depth, 0), isCavalry)
        war:AddSolider(side, man)
        man:SetRun()
    end
end
