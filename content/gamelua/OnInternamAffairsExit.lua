-- The scripts' own work as internal affairs is left for the map (not after loading a save or during a duel). The
-- month's screens bring that work; until then the exit is logged.
OnInternamAffairsExit = {}

function OnInternamAffairsExit.OnInternamAffairsExit()
    import("Debugging")
    Debugging.Log("OnInternamAffairsExit")
end
