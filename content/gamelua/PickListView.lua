-- The picking panel the menus share: a grid of named entries (cities, generals, kings). With one choice a tap
-- on an entry is the choice; with several, taps mark and unmark entries (up to a limit, in the order tapped) and
-- OK hands the marked ones on. Close and Escape end the pick without a choice. One panel is open at a time: a
-- new pick reuses the open one, so a menu of several steps keeps its place on the screen.
PickListView = {}
PickListView.Path = "Prefabs/UI/PickList"

local Columns = 4
local StepX, StepY = 212, 56
local Top = -130
local MaxEntries = 28
local MarkedColor = { 0.95, 0.8, 0.35, 1 }
local NormalColor = { 0.85, 0.55, 0.2, 1 }

local current = nil
-- The view whose two buttons have their handlers: a reused view keeps them.
local wiredView = nil

local function ImportLibraries()
    import("UIManager")
    import("InputManager")
    import("Utility")
    import("Object")
    import("Button")
    import("Color")
    import("Vector2")
    import("RectTransform")
    import("GameObject")
    import("Component")
    import("Transform")
end

local function Find(view, path)
    local transform = view.transform:Find(path)
    return transform and transform.gameObject
end

local function Paint(go, color)
    Utility.SetImageColor(go, Color.New(color[1], color[2], color[3], color[4]))
end

local function OnClick(go, handler)
    go:GetComponent(Button.GetClassType()).onClick:AddListener(handler)
end

local function ClearEntries(pick)
    for _, entry in ipairs(pick.entries) do
        Object.Destroy(entry)
    end
    pick.entries = {}
end

local function IndexOf(list, value)
    for i, v in ipairs(list) do
        if v == value then
            return i
        end
    end
    return nil
end

local function ShowHint(pick)
    local hint = pick.options.hint or ""
    if pick.options.multi then
        hint = hint .. "（" .. #pick.marked .. "/" .. pick.options.max .. "）"
    end
    Utility.SetText(Find(pick.view, "Body/Hint"), hint)
    Find(pick.view, "Body/Items/ButtonOK"):GetComponent(Button.GetClassType()).interactable = #pick.marked > 0
end

-- Ends the pick; `choice` goes to onPick (nil when the pick was closed).
local function Finish(pick, choice)
    if current ~= pick then
        return
    end
    current = nil
    InputManager.Instance:PopOnEscapeEvent(pick.onEscape)
    UIManager.Instance:DestroyView(PickListView.Path)
    if pick.options.onPick then
        pick.options.onPick(choice)
    end
end

local function OnEntry(pick, key)
    if current ~= pick then
        return
    end
    if not pick.options.multi then
        Finish(pick, key)
        return
    end
    local at = IndexOf(pick.marked, key)
    if at then
        table.remove(pick.marked, at)
        Paint(pick.byKey[key], NormalColor)
    elseif #pick.marked < pick.options.max then
        table.insert(pick.marked, key)
        Paint(pick.byKey[key], MarkedColor)
    end
    ShowHint(pick)
end

-- options: title, hint, entries (a list of { key = name, label = text }), multi (several choices), max (their
-- limit, 5 by default), onPick(choice) with the key, the list of marked keys, or nil when closed. Gives the pick.
function PickListView.Open(options)
    ImportLibraries()
    if current then
        local old = current
        current = nil
        InputManager.Instance:PopOnEscapeEvent(old.onEscape)
        ClearEntries(old)
    end
    local view = UIManager.Instance:ShowView(PickListView.Path)
    if view == nil then
        return nil
    end
    options.max = options.max or 5
    local pick = { view = view, options = options, entries = {}, marked = {}, byKey = {} }
    current = pick
    pick.onEscape = function()
        Finish(pick, nil)
    end
    InputManager.Instance:PushOnEscapeEvent(pick.onEscape)
    Utility.SetText(Find(view, "Body/Title"), options.title or "")

    local items = Find(view, "Body/Items")
    local example = Find(view, "Body/Items/Example")
    for index, entry in ipairs(options.entries) do
        if index > MaxEntries then
            break
        end
        local go = Utility.AddChild(items, example)
        go.name = entry.key
        go:SetActive(true)
        local column, row = (index - 1) % Columns, math.floor((index - 1) / Columns)
        go:GetComponent(RectTransform.GetClassType()).anchoredPosition =
            Vector2.New(34 + 100 + column * StepX, Top - row * StepY)
        Utility.SetText(Find(go, "Label"), entry.label or entry.key)
        local key = entry.key
        OnClick(go, function()
            OnEntry(pick, key)
        end)
        pick.byKey[key] = go
        table.insert(pick.entries, go)
    end
    -- The buttons last, so the keys go over the entries first.
    local ok, close = Find(view, "Body/Items/ButtonOK"), Find(view, "Body/Items/ButtonClose")
    ok.transform:SetAsLastSibling()
    close.transform:SetAsLastSibling()
    ok:SetActive(options.multi == true)
    if wiredView ~= view then
        wiredView = view
        OnClick(ok, function()
            if current and current.options.multi and #current.marked > 0 then
                local marked = current.marked
                Finish(current, marked)
            end
        end)
        OnClick(close, function()
            if current then
                Finish(current, nil)
            end
        end)
    end
    ShowHint(pick)
    return pick
end

-- Whether a pick is open.
function PickListView.IsOpen()
    return current ~= nil
end

-- Ends the open pick without a choice and without its handler (its screen is going away).
function PickListView.Close()
    if current then
        local pick = current
        pick.options.onPick = nil
        Finish(pick, nil)
    end
end
