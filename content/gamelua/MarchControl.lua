-- The player's marching order: a city of the king, up to five of its generals, and a target city. The month's
-- menu asks for all three and keeps the order until the map is entered (an army walks only on the map); the
-- map's target menu gives the target and the army sets out at once.
MarchControl = { Pending = {} }

MarchControl.MaxGenerals = 5

-- The classes of the records the menus read.
function MarchControl.ImportRecords()
    for _, name in ipairs({ "GamePublic", "DataManager", "KingInfo", "CityInfo", "GeneralInfo", "ArmyInfo",
                            "List_string", "MessageBox", "Utility" }) do
        import(name)
    end
end

local function Store()
    MarchControl.ImportRecords()
    return GamePublic.Instance.DataManager
end

local function ListToTable(list)
    local t = {}
    if list == nil then
        return t
    end
    for i = 0, list.Count - 1 do
        t[#t + 1] = list[i]
    end
    return t
end
MarchControl.ListToTable = ListToTable

local function Distance(a, b)
    local dx, dy = a.Pos.x - b.Pos.x, a.Pos.y - b.Pos.y
    return math.sqrt(dx * dx + dy * dy)
end

-- The order's commander, strategist and generals for the generals chosen in a city, in the order chosen: the
-- first chosen leads, the one of the highest intellect advises (the earlier one on a tie). Nil and the reason
-- when the choice cannot march: nobody, more than five, or a general who is no longer in the city.
function MarchControl.Plan(cityName, chosen)
    if chosen == nil or #chosen == 0 then
        return nil, "没有选择武将"
    end
    if #chosen > MarchControl.MaxGenerals then
        return nil, "武将最多" .. MarchControl.MaxGenerals .. "名"
    end
    local wise, wiseIntellect = nil, -1
    for _, name in ipairs(chosen) do
        local general = Store():GetGeneralInfo(name)
        if general == nil or general.City ~= cityName then
            return nil, name .. "不在" .. cityName
        end
        if general.Intellect > wiseIntellect then
            wise, wiseIntellect = name, general.Intellect
        end
    end
    return { city = cityName, major = chosen[1], wise = wise, generals = chosen }
end

-- The king's cities that have generals to send, the nearest to `target` first when one is given.
function MarchControl.OwnCities(target)
    local king = Store():GetKingInfo(GamePublic.Instance.CurrentKing)
    local targetCity = target and Store():GetCityInfo(target)
    local cities = {}
    for _, name in ipairs(ListToTable(king and king.Citys)) do
        local city = Store():GetCityInfo(name)
        if city and city.Generals.Count > 0 and name ~= target then
            cities[#cities + 1] = city
        end
    end
    if targetCity then
        table.sort(cities, function(a, b)
            return Distance(a, targetCity) < Distance(b, targetCity)
        end)
    end
    return cities
end

-- The shown cities of other kings, the nearest to `from` first.
function MarchControl.EnemyCities(from)
    local king = GamePublic.Instance.CurrentKing
    local fromCity = Store():GetCityInfo(from)
    local cities = {}
    for _, name in ipairs(ListToTable(Store():GetCityList())) do
        local city = Store():GetCityInfo(name)
        if city and not city.IsHide and city.King ~= king and city.King ~= "" then
            cities[#cities + 1] = city
        end
    end
    table.sort(cities, function(a, b)
        return Distance(a, fromCity) < Distance(b, fromCity)
    end)
    return cities
end

-- Sends the planned army: its generals leave the city, which chooses its commander and strategist again.
function MarchControl.Send(plan, target)
    import("ArmyControl")
    import("Vector3")
    local city = Store():GetCityInfo(plan.city)
    for _, name in ipairs(plan.generals) do
        Store():GetGeneralInfo(name).City = ""
    end
    city:FindMajorWise()
    local army = ArmyControl.New(GamePublic.Instance.CurrentKing, plan.city, plan.major, plan.wise, 0,
        Vector3.New(city.Pos.x, city.Pos.y, 0), plan.generals, {})
    army:MoveToCity(target)
    return army
end

-- Orders kept in internal affairs set out as the map begins its month.
function MarchControl.SendPending()
    local pending = MarchControl.Pending
    MarchControl.Pending = {}
    for _, order in ipairs(pending) do
        if MarchControl.Plan(order.plan.city, order.plan.generals) then
            MarchControl.Send(order.plan, order.target)
        end
    end
end

local function GeneralEntries(cityName)
    local entries = {}
    for _, name in ipairs(ListToTable(Store():GetCityInfo(cityName).Generals)) do
        local general = Store():GetGeneralInfo(name)
        local label = name
        if general then
            label = name .. " 武" .. general.Strength .. " 智" .. general.Intellect
        end
        entries[#entries + 1] = { key = name, label = label }
    end
    return entries
end

local function CityEntries(cities)
    local entries = {}
    for _, city in ipairs(cities) do
        local label = city.Name
        if city.King ~= GamePublic.Instance.CurrentKing then
            label = city.Name .. "（" .. city.King .. "）"
        end
        entries[#entries + 1] = { key = city.Name, label = label }
    end
    return entries
end

-- The menu: city, generals, then the target unless `target` is given. `onDone(army or nil)` follows: the army
-- when it set out, nil when the order was kept for the map or dropped.
function MarchControl.Open(target, onDone)
    import("GamePublic")
    import("DataManager")
    import("MessageBox")
    local done = onDone or function() end
    local function PickTarget(plan)
        PickListView.Open({
            title = "出征目标",
            hint = plan.city .. "出发",
            entries = CityEntries(MarchControl.EnemyCities(plan.city)),
            onPick = function(choice)
                if choice == nil then
                    done(nil)
                    return
                end
                MarchControl.Pending[#MarchControl.Pending + 1] = { plan = plan, target = choice }
                done(nil)
            end,
        })
    end
    local function PickGenerals(cityName)
        PickListView.Open({
            title = "出征武将",
            hint = cityName,
            entries = GeneralEntries(cityName),
            multi = true,
            max = MarchControl.MaxGenerals,
            onPick = function(chosen)
                if chosen == nil then
                    done(nil)
                    return
                end
                local plan, reason = MarchControl.Plan(cityName, chosen)
                if plan == nil then
                    MessageBox.Show(reason)
                    done(nil)
                elseif target then
                    done(MarchControl.Send(plan, target))
                else
                    PickTarget(plan)
                end
            end,
        })
    end
    local cities = MarchControl.OwnCities(target)
    if #cities == 0 then
        MessageBox.Show("没有可以出征的城池")
        done(nil)
        return
    end
    PickListView.Open({
        title = "出征城池",
        hint = target and ("目标：" .. target) or "",
        entries = CityEntries(cities),
        onPick = function(choice)
            if choice == nil then
                done(nil)
            else
                PickGenerals(choice)
            end
        end,
    })
end
