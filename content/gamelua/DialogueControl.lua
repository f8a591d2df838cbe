-- The dialogue boxes of the map. The loot and fall messages after a battle are logged until their box comes with
-- the campaign screens.
DialogueControl = {}

function DialogueControl.ShowBettleAwardDiaog(text)
    import("Debugging")
    Debugging.Log("DialogueControl.ShowBettleAwardDiaog " .. tostring(text))
end

-- The one-line answer of another king after a diplomacy proposal.
function DialogueControl.ShowSingleWord(king, text, kind)
    import("Debugging")
    DialogueControl.LastWord = text
    Debugging.Log("DialogueControl.ShowSingleWord " .. tostring(king) .. ": " .. tostring(text))
end

-- The word a general calls out in battle, above the field. The battle stands paused behind it (an all-out charge
-- pauses it before asking for the word); the pause ends after a short wait in real time, which the pause does not
-- hold.
function DialogueControl.ShowWarSingleWord(name, word, side)
    import("Debugging")
    import("TimerManager")
    Debugging.Log("DialogueControl.ShowWarSingleWord " .. tostring(name) .. ": " .. tostring(word))
    DialogueControl.LastWarWord = word
    TimerManager.Instance:WaitForSecondsLua(1, function()
        import("WarControl")
        WarControl.Instance.IsPause = false
    end)
end
