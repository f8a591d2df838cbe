-- The battle formations, keyed by their one-character name. ID is a power of two: the number of halvings that bring
-- it to 1 is the formation's place in every Battle array, which holds the advantage against that formation.
DataBattle = {
    Data = {
        ["方"] = { ID = 1, Name = "方阵", Battle = { 0, -5, 5, 0 } },
        ["圆"] = { ID = 2, Name = "圆阵", Battle = { 5, 0, -5, 10 } },
        ["玄"] = { ID = 4, Name = "玄襄阵", Battle = { -5, 5, 0, -10 } },
        ["雁"] = { ID = 8, Name = "雁行阵", Battle = { 0, -10, 10, 0 } },
    },
}
