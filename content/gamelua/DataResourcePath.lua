-- Sprite paths by name: City01 to City04 are the map sprites of the four city sizes.
DataResourcePath = {
    Data = {
        City01 = { Path = "Shape/Map/City01" },
        City02 = { Path = "Shape/Map/City02" },
        City03 = { Path = "Shape/Map/City03" },
        City04 = { Path = "Shape/Map/City04" },
    },
}
