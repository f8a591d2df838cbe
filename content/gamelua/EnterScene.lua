-- Chooses the first scene after start-up.
EnterScene = {}

function EnterScene.EnterScene()
    return "StartMenuScene"
end
