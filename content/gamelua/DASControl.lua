-- The divide and surrender plans the plot menu hands on. Their screens come later; the plan asked for is kept and
-- logged.
DASControl = { Plan = nil }

function DASControl.Initialize(plan)
    import("Debugging")
    DASControl.Plan = plan
    Debugging.Log("DASControl.Initialize " .. tostring(plan))
end
