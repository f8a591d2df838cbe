-- The strip with the month and year, which slides out while the map is paused and back when it runs again. The
-- strip comes with the campaign screens; until then the slides are logged.
HistoryTimeControl = {}

function HistoryTimeControl.MoveOut()
    import("Debugging")
    Debugging.Log("HistoryTimeControl.MoveOut")
end

function HistoryTimeControl.MoveIn()
    import("Debugging")
    Debugging.Log("HistoryTimeControl.MoveIn")
end
