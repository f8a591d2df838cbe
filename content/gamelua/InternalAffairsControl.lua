-- The internal-affairs menu. Its panels come back here when they close; the menu itself comes with the
-- internal-affairs screen, so until then the returns are counted and logged.
InternalAffairsControl = { Returns = 0 }

function InternalAffairsControl.Initialize()
    import("Debugging")
    InternalAffairsControl.Returns = InternalAffairsControl.Returns + 1
    Debugging.Log("InternalAffairsControl.Initialize")
end
