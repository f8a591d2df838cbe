-- The troop types, keyed by their name. Index is the type's 1-based place in every Force array (the bonus against
-- that type); the sprite ids are sequences of the soldier, fallen-horse and projectile sheets.
DataForce = {
    Data = {
        ["步兵"] = {
            ID = 1, Index = 1, Name = "步兵", Sprite = "Foot", IsWoman = false, IsArchers = false,
            BlueID = 100, RedID = 101, BlueCavalryID = 110, RedCavalryID = 111,
            BlueDeadHorseID = 180, RedDeadHorseID = 181, ThrownWeaponID = 0, AttackSpeed = 1.2,
            Force = { 0, -10, 10, 5 },
        },
        ["骑兵"] = {
            ID = 2, Index = 2, Name = "骑兵", Sprite = "Cavalry", IsWoman = false, IsArchers = false,
            BlueID = 100, RedID = 101, BlueCavalryID = 110, RedCavalryID = 111,
            BlueDeadHorseID = 180, RedDeadHorseID = 181, ThrownWeaponID = 0, AttackSpeed = 1.0,
            Force = { 10, 0, 15, 10 },
        },
        ["弓兵"] = {
            ID = 3, Index = 3, Name = "弓兵", Sprite = "Archer", IsWoman = false, IsArchers = true,
            BlueID = 120, RedID = 121, BlueCavalryID = 110, RedCavalryID = 111,
            BlueDeadHorseID = 180, RedDeadHorseID = 181, ThrownWeaponID = 500, AttackSpeed = 1.5,
            Force = { -5, -15, 0, 0 },
        },
        ["女兵"] = {
            ID = 4, Index = 4, Name = "女兵", Sprite = "Woman", IsWoman = true, IsArchers = false,
            BlueID = 130, RedID = 131, BlueCavalryID = 110, RedCavalryID = 111,
            BlueDeadHorseID = 180, RedDeadHorseID = 181, ThrownWeaponID = 0, AttackSpeed = 0.9,
            Force = { 5, -5, 5, 0 },
        },
    },
}
