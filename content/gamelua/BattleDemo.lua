-- The battle demo's stand-in for the selection screen: it is handed the two armies' generals, chooses each duel's
-- pair in army order and preloads it. The second pair is chosen while the first field still runs, and after the
-- second duel the battle goes back to the selection screen.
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
    -- The computer's general stands at the back point, the player's at the front one.
    war:SetGeneralName(left, right, 0, 1, "")
    war:PreLoadResource()
end

function BattleDemo.OnFieldRunning(field)
    if field < BattleDemo.left.Length and field < BattleDemo.right.Length then
        BattleDemo.ChoosePair(field)
    else
        import("GamePublic")
        import("GameStatesManager")
        import("StateManager")
        GamePublic.Instance.GameStatesManager:ChangeState("BattleSelectState")
    end
end
