-- The king-select view's side of its king list: the line that names the selected king.
SelectKingView = {}

local kingName = nil

function SelectKingView.Init(view)
    kingName = view and view.transform:Find("Frame/Buttons/KingName").gameObject
end

function SelectKingView.SetCurrentKing(name)
    if kingName then
        Utility.SetText(kingName, "君主：" .. name)
    end
end

function SelectKingView.UnSelectKing(name)
    if kingName then
        Utility.SetText(kingName, "")
    end
end
