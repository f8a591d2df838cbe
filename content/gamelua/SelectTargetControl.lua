-- The target menu opened by a tap on the map: the tapped city first, then every army under the finger. Its panel
-- comes with the marching orders; until then the targets are kept and logged.
SelectTargetControl = { City = nil, Armys = {} }

function SelectTargetControl.AddCity(city)
    import("Debugging")
    SelectTargetControl.City = city
    SelectTargetControl.Armys = {}
    Debugging.Log("SelectTargetControl.AddCity " .. tostring(city))
end

function SelectTargetControl.AddArmy(army)
    import("Debugging")
    table.insert(SelectTargetControl.Armys, army)
    Debugging.Log("SelectTargetControl.AddArmy")
end

function SelectTargetControl.Initialize()
    import("Debugging")
    Debugging.Log("SelectTargetControl.Initialize " .. #SelectTargetControl.Armys .. " armies")
end
