-- Appointments: the month's menu names a city's governor from its generals; a god duel's offer asks for the
-- general who goes, and hands him to the game.
AppointmentControl = {}

local function Store()
    MarchControl.ImportRecords()
    return GamePublic.Instance.DataManager
end

function AppointmentControl.Open()
    import("GamePublic")
    import("DataManager")
    local king = Store():GetKingInfo(GamePublic.Instance.CurrentKing)
    local cities = {}
    for _, name in ipairs(MarchControl.ListToTable(king and king.Citys)) do
        local city = Store():GetCityInfo(name)
        if city and city.Generals.Count > 0 then
            cities[#cities + 1] = { key = name, label = name .. " 太守" .. city.Major }
        end
    end
    PickListView.Open({
        title = "任命太守",
        hint = "选择城池",
        entries = cities,
        onPick = function(cityName)
            if cityName == nil then
                InternalAffairsControl.Initialize()
                return
            end
            local entries = {}
            for _, name in ipairs(MarchControl.ListToTable(Store():GetCityInfo(cityName).Generals)) do
                entries[#entries + 1] = { key = name }
            end
            PickListView.Open({
                title = "任命太守",
                hint = cityName,
                entries = entries,
                onPick = function(generalName)
                    if generalName then
                        Store():GetCityInfo(cityName).Major = generalName
                    end
                    InternalAffairsControl.Initialize()
                end,
            })
        end,
    })
end

-- `generals`: the list of the player's generals; the one picked goes to the duel.
function AppointmentControl.InitializeSoloGeneralSelect(generals)
    import("GamePublic")
    local entries = {}
    for _, name in ipairs(MarchControl.ListToTable(generals)) do
        entries[#entries + 1] = { key = name }
    end
    PickListView.Open({
        title = "讨伐神仙",
        hint = "选择出战武将",
        entries = entries,
        onPick = function(generalName)
            if generalName then
                GamePublic.Instance:OnSoloGeneralSelect(generalName)
            end
        end,
    })
end
