-- The dialogue boxes: a line of a king or general with his face, the loot and fall messages of the map, and the
-- lines whose closing the game waits for. One box shows at a time; lines that come while one is open wait their
-- turn. A box closes by its button, by Enter and by Escape.
DialogueControl = {}
DialogueControl.Path = "Prefabs/UI/DialogueBox"

local queue = {}
local showing = nil
local view = nil

local function Child(path)
    local transform = view.transform:Find(path)
    return transform and transform.gameObject
end

local ShowNext

local function Close()
    local line = showing
    if line == nil then
        return
    end
    showing = nil
    InputManager.Instance:PopOnEscapeEvent(Close)
    UIManager.Instance:DestroyView(DialogueControl.Path)
    view = nil
    if line.onClose then
        line.onClose()
    end
    ShowNext()
end

ShowNext = function()
    if showing ~= nil or #queue == 0 then
        return
    end
    local line = table.remove(queue, 1)
    view = UIManager.Instance:ShowView(DialogueControl.Path)
    if view == nil then
        if line.onClose then
            line.onClose()
        end
        return
    end
    showing = line
    InputManager.Instance:PushOnEscapeEvent(Close)
    Utility.SetText(Child("Box/Name"), line.name or "")
    Utility.SetText(Child("Box/Words"), line.words or "")
    Utility.SetText(Child("Box/ButtonOK/Label"), line.button or "确定")
    local face = Child("Box/Face")
    face:SetActive(line.face ~= nil)
    if line.face then
        Utility.SetGeneralFace(face, line.face)
    end
    Child("Box/ButtonOK"):GetComponent(Button.GetClassType()).onClick:AddListener(Close)
end

-- line: name, face (a general's name), words, button (its label), onClose.
function DialogueControl.Show(line)
    for _, name in ipairs({ "UIManager", "InputManager", "Utility", "Button", "GameObject", "Component",
                            "Transform" }) do
        import(name)
    end
    table.insert(queue, line)
    ShowNext()
end

function DialogueControl.IsShowing()
    return showing ~= nil
end

-- Closes the open box as its button does.
function DialogueControl.CloseTop()
    Close()
end

-- The screen is going away: the waiting lines go with it, without their handlers.
function DialogueControl.Clear()
    queue = {}
    if showing then
        showing.onClose = nil
        Close()
    end
end

-- The loot or fall message of the map; the map runs again once it is closed.
function DialogueControl.ShowBettleAwardDiaog(text)
    import("WorldMapControl")
    DialogueControl.Show({
        name = "战报",
        words = text,
        onClose = function()
            WorldMapControl.Instance.IsShowDialog = false
            WorldMapControl.Instance.IsPause = false
        end,
    })
end

-- A king's answer (after a diplomacy proposal, a plan) with his face.
function DialogueControl.ShowSingleWord(king, text, kind)
    DialogueControl.LastWord = text
    DialogueControl.Show({ name = king, face = king, words = text })
end

-- A general's line; the game goes on once it is closed. `position` is the side he speaks from, 0 or 1.
function DialogueControl.ShowSingleWordWithCallback(general, text, position)
    DialogueControl.LastWord = text
    DialogueControl.Show({
        name = general,
        face = general,
        words = text,
        onClose = function()
            Utility.OnDialogCallback()
        end,
    })
end

-- One line of a historical event, in a box with its speaker; when the player dismisses it the event popup goes on
-- with its next line, its next event or its close. Every line of an event is said (kind 1).
function DialogueControl.ShowEventDialogue(speaker, message, kind)
    import("MessageBox")
    import("HistoricalEventsHappenControl")
    local text = message
    if speaker ~= nil and speaker ~= "" then
        text = speaker .. "：" .. message
    end
    MessageBox.ShowLua(text, function()
        local popup = HistoricalEventsHappenControl.Instance
        if popup ~= nil then
            popup:ShowDialogue()
        end
    end)
end

-- A hidden strategist skill that fired, shown on the loading screen before the battle: the general and the
-- message. Once it is dismissed (or, left alone, after a few seconds) the battle shows the next one or begins.
DialogueControl.HiddenAttributesSeconds = 3
function DialogueControl.ShowHiddenAttributes(name, text)
    import("WiseControl")
    import("TimerManager")
    import("Debugging")
    Debugging.Log("DialogueControl.ShowHiddenAttributes " .. tostring(name) .. ": " .. tostring(text))
    DialogueControl.LastHiddenAttributes = text
    local line = {
        name = name,
        face = name,
        words = text,
        onClose = function()
            WiseControl.Instance:ShowHiddenAttributesWord()
        end,
    }
    DialogueControl.Show(line)
    TimerManager.Instance:WaitForSecondsLua(DialogueControl.HiddenAttributesSeconds, function()
        if showing == line then
            Close()
        end
    end)
end

-- The word a general calls out in battle, above the field. The battle stands paused behind it (an all-out charge
-- pauses it before asking for the word); the pause ends after a short wait in real time, which the pause does not
-- hold.
function DialogueControl.ShowWarSingleWord(name, word, side)
    import("Debugging")
    import("TimerManager")
    Debugging.Log("DialogueControl.ShowWarSingleWord " .. tostring(name) .. ": " .. tostring(word))
    DialogueControl.LastWarWord = word
    TimerManager.Instance:WaitForSecondsLua(1, function()
        import("WarControl")
        WarControl.Instance.IsPause = false
    end)
end
