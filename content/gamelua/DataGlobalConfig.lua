-- The global config: the design screen size, the map size, the bandit faction and the battle sprite sequences.
DataGlobalConfig = {
    Data = {
        [1] = {
            DesignScreenWidth = 1280,
            DesignScreenHeight = 720,
            MapSizeX = 2400,
            MapSizeY = 1800,
            IsDebuggingOpen = false,
            IsMapEditorMode = false,
            FontButtonsVSpace = -48,
            PathShape = "Shape",
            AnimationSpeed = 0.1,
            Thief = "山贼",
            TroopFlag = "50",
            FlagOffset1 = "0,36",
            FlagOffset2 = "0,42",
            FlagOffset3 = "0,48",
            FlagOffset4 = "0,54",
            GeneralTypeGreenStart = 600,
            GeneralTypeRedStart = 800,
            GeneralTypeStep = 10,
            MonthTime = 30,
            IsAssetBundle = false,
        },
    },
}
