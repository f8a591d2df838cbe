-- The date strip of the world map: the map's year and month and the player's king. It slides up out of sight
-- while the map is paused and back when the map runs again.
HistoryTimeControl = {}
HistoryTimeControl.Path = "Prefabs/UI/HistoryTime"

local SlideTime = 0.3
local SlideHeight = 100

local strip = nil
local shownAt = nil
local isOut = false

local function Slide(to)
    Utility.TweenMoveCS(strip, SlideTime, true, strip.transform.localPosition, to, function() end)
end

function HistoryTimeControl.Show()
    import("UIManager")
    import("Utility")
    import("Vector3")
    import("GamePublic")
    local view = UIManager.Instance:ShowView(HistoryTimeControl.Path)
    if view == nil then
        return
    end
    strip = view.transform:Find("Strip").gameObject
    shownAt = strip.transform.localPosition
    isOut = false
    HistoryTimeControl.Refresh()
end

function HistoryTimeControl.Refresh()
    if strip then
        local game = GamePublic.Instance
        Utility.SetText(strip.transform:Find("Date").gameObject,
            game.CurrentYear .. "年" .. game.CurrentMonth .. "月　" .. game.CurrentKing)
    end
end

function HistoryTimeControl.Hide()
    strip = nil
end

function HistoryTimeControl.IsOut()
    return isOut
end

function HistoryTimeControl.MoveOut()
    if strip == nil or isOut then
        return
    end
    isOut = true
    Slide(Vector3.New(shownAt.x, shownAt.y + SlideHeight, shownAt.z))
end

function HistoryTimeControl.MoveIn()
    if strip == nil or not isOut then
        return
    end
    isOut = false
    Slide(shownAt)
end
