-- Divide and surrender, the two plans of the plot menu: the player picks an enemy city and one of its generals
-- (never a king). Divide sows doubt: when it works his loyalty falls by 10 to 20. Surrender invites him over: the
-- less loyal he is, the likelier he comes, and he then serves the player's king. Each try ends with his answer.
DASControl = { Plan = nil }

DASControl.Titles = { Divide = "离间", Surrender = "劝降" }

local function Store()
    MarchControl.ImportRecords()
    return GamePublic.Instance.DataManager
end

-- The chance in percent that the plan works on `general`, tried by a king of intellect `intellect`.
function DASControl.Chance(plan, general, intellect)
    if plan == "Divide" then
        return math.max(5, math.min(95, 50 + math.floor((intellect - general.Intellect) / 2)))
    end
    return math.max(0, math.min(90, 80 - general.Loyal))
end

function DASControl.Try(plan, generalName)
    local game = GamePublic.Instance
    local general = Store():GetGeneralInfo(generalName)
    local plotter = Store():GetGeneralInfo(game.CurrentKing)
    local intellect = plotter and plotter.Intellect or 50
    local works = Utility.RandomInt(0, 100) < DASControl.Chance(plan, general, intellect)
    local word
    if plan == "Divide" then
        if works then
            general.Loyal = math.max(0, general.Loyal - Utility.RandomInt(10, 21))
            word = generalName .. "心生疑虑。"
        else
            word = generalName .. "不为所动。"
        end
    else
        if works then
            general:JoinToTheKing(game.CurrentKing)
            word = generalName .. "愿意归降！"
        else
            word = generalName .. "拒绝了劝降。"
        end
    end
    DialogueControl.ShowSingleWord(generalName, word, 1)
    return works
end

-- Opened by the plot menu with "Divide" or "Surrender"; closing the pick goes back to the month's menu.
function DASControl.Initialize(plan)
    import("GamePublic")
    import("DataManager")
    import("Utility")
    DASControl.Plan = plan
    local title = DASControl.Titles[plan] or tostring(plan)
    local cities = {}
    for _, name in ipairs(MarchControl.ListToTable(Store():GetCityList())) do
        local city = Store():GetCityInfo(name)
        if city and not city.IsHide and city.King ~= "" and city.King ~= GamePublic.Instance.CurrentKing and
            city.Generals.Count > 0 then
            cities[#cities + 1] = { key = name, label = name .. "（" .. city.King .. "）" }
        end
    end
    local function Back()
        InternalAffairsControl.Initialize()
    end
    PickListView.Open({
        title = title,
        hint = "选择城池",
        entries = cities,
        onPick = function(cityName)
            if cityName == nil then
                Back()
                return
            end
            local entries = {}
            for _, name in ipairs(MarchControl.ListToTable(Store():GetCityInfo(cityName).Generals)) do
                local general = Store():GetGeneralInfo(name)
                if general and general.King ~= name then
                    entries[#entries + 1] = { key = name, label = name .. " 忠" .. general.Loyal }
                end
            end
            PickListView.Open({
                title = title,
                hint = cityName,
                entries = entries,
                onPick = function(generalName)
                    if generalName then
                        DASControl.Try(plan, generalName)
                    end
                    Back()
                end,
            })
        end,
    })
end
