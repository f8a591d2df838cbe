-- The screens' texts by name.
DataLanguage = {
    Data = {
        NewGame = { Content = "新的征程" },
        LoadGame = { Content = "读取进度" },
        Settings = { Content = "游戏设置" },
        Quit = { Content = "离开游戏" },
        SelectTimes = { Content = "请选择剧本" },
        SelectKing = { Content = "请选择君主" },
    },
}
