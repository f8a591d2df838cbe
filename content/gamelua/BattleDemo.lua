-- The battle demo's player: on the selection screen it picks its first active general, with the next one as his
-- aide; while a field runs it gives the soldiers the orders a player would; it dismisses each duel's end words,
-- and the battle goes on by the content's own rule until it is handed back to the map.
BattleDemo = {}

function BattleDemo.Start(leftNames, rightNames)
    BattleDemo.left = leftNames
    BattleDemo.right = rightNames
end

function BattleDemo.OnSelect()
    import("Debugging")
    local offered = BattleSelectState.Offered or {}
    if #offered == 0 then
        return
    end
    local enemy = BattleSelectState.ComputerGeneral()
    Debugging.Log("BattleDemo chooses " .. offered[1] .. " against " .. (enemy and enemy.Name or "nobody"))
    BattleSelectState.Choose(offered[1], offered[2] or "")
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

-- The player has read the end words: the box closes as its button does, or the battle goes on without it.
function BattleDemo.OnEndWords()
    if DialogueControl.IsShowing() then
        DialogueControl.CloseTop()
    else
        WarState.Continue()
    end
end
