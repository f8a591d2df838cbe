-- The battle entered without a chosen pair (a developer's start): the random pair is logged.
TestWarScene = {}

function TestWarScene.Test()
    import("Debugging")
    import("WarControl")
    local war = WarControl.Instance
    Debugging.Log("TestWarScene.Test " .. war.m_generalNameLeft .. " against " .. war.m_generalNameRight)
end
