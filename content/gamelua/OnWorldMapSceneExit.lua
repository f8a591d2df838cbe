-- Leaving the map in the first month of a new game, when the map picture stays cached. Logged; the scripts have
-- nothing of their own to do there yet.
OnWorldMapSceneExit = {}

function OnWorldMapSceneExit.OnWorldMapSceneExit()
    import("Debugging")
    Debugging.Log("OnWorldMapSceneExit")
end
