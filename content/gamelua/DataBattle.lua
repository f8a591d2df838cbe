-- The battle formations, keyed by their one-character name. ID is a power of two: the number of halvings that bring
-- it to 1 is the formation's place in every Battle array, which holds the advantage against that formation.
DataBattle = {
    Data = {
        ["方"] = { ID = 1, Name = "方阵", Battle = { 0, -5, 5, 0, -5, 5, 0, -5, 5 } },
        ["圆"] = { ID = 2, Name = "圆阵", Battle = { 5, 0, -5, 10, 5, 0, -5, 5, 0 } },
        ["玄"] = { ID = 4, Name = "玄襄阵", Battle = { -5, 5, 0, -10, 0, 5, 5, -5, 0 } },
        ["雁"] = { ID = 8, Name = "雁行阵", Battle = { 0, -10, 10, 0, 5, -5, 0, 5, -5 } },
        ["冲"] = { ID = 16, Name = "冲轭阵", Battle = { 5, -5, 0, -5, 0, 10, -5, 0, 5 } },
        ["鱼"] = { ID = 32, Name = "鱼鳞阵", Battle = { -5, 0, -5, 5, -10, 0, 5, 0, 5 } },
        ["钩"] = { ID = 64, Name = "钩形阵", Battle = { 0, 5, -5, 0, 5, -5, 0, 10, -5 } },
        ["锥"] = { ID = 128, Name = "锥形阵", Battle = { 5, -5, 5, -5, 0, 0, -10, 0, 5 } },
        ["箭"] = { ID = 256, Name = "箭矢阵", Battle = { -5, 0, 0, 5, -5, -5, 5, -5, 0 } },
    },
}
