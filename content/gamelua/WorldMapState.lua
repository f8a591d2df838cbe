-- The world map's script side: its panels come with the campaign; OnUpdate runs every frame on the map.
WorldMapState = {}

function WorldMapState.OnEnter() end

function WorldMapState.OnExit() end

function WorldMapState.OnUpdate() end
