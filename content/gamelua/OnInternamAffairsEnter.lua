-- The scripts' own work at the start of each month, run as internal affairs is entered (not after loading a save
-- or on the way back from a duel). The month's screens bring that work; until then the entry is logged.
OnInternamAffairsEnter = {}

function OnInternamAffairsEnter.OnInternamAffairsEnter()
    import("Debugging")
    Debugging.Log("OnInternamAffairsEnter")
end
