-- The save and load slot screens: the ten player slots, each showing its head line as the slot list delivers it; a
-- tap saves the running game into the slot or loads the slot. The internal-affairs month screen opens both, the
-- start menu the load screen. Escape closes the screen as its close button does.
RecordSlotsView = {}
RecordSlotsView.TemplatePath = "Prefabs/UI/RecordSlots"
RecordSlotsView.SaveTitle = "保存进度"
RecordSlotsView.LoadTitle = "读取进度"

local function ImportLibraries()
    import("GamePublic")
    import("ResourcesManager")
    import("RecordController")
    import("Object")
    import("Button")
    import("Text")
    import("InputManager")
    import("StateManager")
    import("GameStatesManager")
end

local function TextOf(transform)
    return transform:GetComponent(Text.GetClassType())
end

local function Close(view)
    if view.closed then
        return
    end
    view.closed = true
    InputManager.Instance:PopOnEscapeEvent(view.onEscape)
    Object.Destroy(view.gameObject)
    if view.onClose then
        view.onClose()
    end
end

-- A tap on slot `index` (1 to 10). The load is refused with its message when the slot cannot be read, and the
-- screen then stays open; a save closes the screen once it has ended, whatever its outcome.
local function OnSlot(view, index)
    local records = RecordController.Instance
    if view.mode == "save" then
        records:SaveRecord(index, function()
            Close(view)
            if view.onDone then
                view.onDone(index, RecordController.LastSaveSucceeded)
            end
        end)
        return
    end
    local loaded = records:LoadRecord(index)
    if loaded then
        Close(view)
    end
    if view.onDone then
        view.onDone(index, loaded)
    end
end

-- Opens the screen; mode is "save" or "load"; onDone(index, succeeded) follows a tap's work, and the view's onClose,
-- when set, its closing by any way. The view table, or nil without the template.
function RecordSlotsView.Open(mode, onDone)
    ImportLibraries()
    local gameObject = ResourcesManager.Instance:LoadUIView(RecordSlotsView.TemplatePath, GamePublic.Instance.UIRoot)
    if gameObject == nil then
        return nil
    end
    local view = { gameObject = gameObject, mode = mode, onDone = onDone, closed = false, labels = {} }
    view.onEscape = function()
        Close(view)
    end
    InputManager.Instance:PushOnEscapeEvent(view.onEscape)
    local body = gameObject.transform:Find("Body")
    TextOf(body:Find("Title")).text = mode == "save" and RecordSlotsView.SaveTitle or RecordSlotsView.LoadTitle
    body:Find("ButtonClose"):GetComponent(Button.GetClassType()).onClick:AddListener(view.onEscape)
    for place = 0, 9 do
        local slot = body:Find("Slot" .. place)
        view.labels[place] = TextOf(slot:Find("Label"))
        slot:GetComponent(Button.GetClassType()).onClick:AddListener(function()
            OnSlot(view, place + 1)
        end)
    end
    RecordController.Instance:GetHeadInfo_LUA(function(place, text)
        if not view.closed then
            view.labels[place].text = text
        end
    end)
    return view
end

function RecordSlotsView.OpenSave(onDone)
    return RecordSlotsView.Open("save", onDone)
end

function RecordSlotsView.OpenLoad(onDone)
    return RecordSlotsView.Open("load", onDone)
end

-- The load screen of the start menu and of the month: a slot that loads starts its month over, one that cannot be
-- read keeps the screen open with the loader's message.
function RecordSlotsView.OpenLoadIntoMonth()
    return RecordSlotsView.OpenLoad(function(index, loaded)
        if loaded then
            GamePublic.Instance.GameStatesManager:ChangeState("InternalAffairsState")
        end
    end)
end
