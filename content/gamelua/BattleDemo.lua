-- The battle demo's stand-in for the selection screen: it is handed the two armies' generals and chooses the duel's
-- pair, the first of each army, with the player's second general as his aide, and preloads it. The soldiers stand
-- in their generals' formations when the field is built; while it runs the script gives them the orders a player
-- would, and the duel runs to its end without a player; the end words close the demo.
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

-- One order per tick of a running field, as a player gives them from the battle's buttons: the front ranks of both
-- sides forward, then the Right side's back, spread to the flanks, fallen in, standing, and forward again to meet
-- the Left side's front ranks.
function BattleDemo.OnFieldTick(tick)
    import("WarControl")
    local war = WarControl.Instance
    if tick == 1 then
        war:SetFrontArmyRun(2)
        war:SetFrontArmyRun(1)
    elseif tick == 2 then
        war:SetFrontArmyBack(2)
    elseif tick == 3 then
        war:SetArmyDisperse()
    elseif tick == 4 then
        war:SetArmyFallIn()
    elseif tick == 5 then
        war:SetArmyIdle()
    elseif tick == 6 then
        war:SetFrontArmyRun(2)
    end
end
