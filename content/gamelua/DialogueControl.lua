-- The dialogue boxes of the map. The loot and fall messages after a battle are logged until their box comes with
-- the campaign screens.
DialogueControl = {}

function DialogueControl.ShowBettleAwardDiaog(text)
    import("Debugging")
    Debugging.Log("DialogueControl.ShowBettleAwardDiaog " .. tostring(text))
end
