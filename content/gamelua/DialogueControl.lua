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
