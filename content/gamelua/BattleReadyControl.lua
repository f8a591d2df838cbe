-- The loading screen between the choice of a pair and the battle: it shows how far the battle's sprites are
-- loaded. Its picture comes with the battle's screens; until then the percentage is logged.
BattleReadyControl = {}

BattleReadyControl.progress = ""

function BattleReadyControl.SetProgress(text)
    BattleReadyControl.progress = text
    import("Debugging")
    Debugging.Log("BattleReadyControl.SetProgress " .. text)
end

-- The special duels (events, the month's god duel) start here with their pair already chosen.
function BattleReadyControl.Initialize(leftName, rightName)
    import("WarControl")
    WarControl.Instance:PreLoadResource()
end

function BattleReadyControl.UnInitialize()
    BattleReadyControl.progress = ""
end
