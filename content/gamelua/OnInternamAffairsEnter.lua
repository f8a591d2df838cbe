-- The scripts' own work at the start of each month, run as internal affairs is entered (not after loading a save
-- or on the way back from a duel): when the map's month has run out, the calendar turns to the next month. The
-- first month of a new game is entered from the king's choice, not from the map, and keeps its month.
OnInternamAffairsEnter = { MapMonthEnded = false }

-- The month after (year, month); month 0 is the start of a scenario, before its first month.
function OnInternamAffairsEnter.NextMonth(year, month)
    if month >= 12 then
        return year + 1, 1
    end
    return year, month + 1
end

function OnInternamAffairsEnter.OnInternamAffairsEnter()
    import("GamePublic")
    if not OnInternamAffairsEnter.MapMonthEnded then
        return
    end
    OnInternamAffairsEnter.MapMonthEnded = false
    local game = GamePublic.Instance
    local year, month = OnInternamAffairsEnter.NextMonth(game.CurrentYear, game.CurrentMonth)
    game.CurrentYear = year
    game.CurrentMonth = month
end
