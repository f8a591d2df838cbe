-- The battlefield of each duel, made from its template under the scene root and removed with every man and
-- effect in it when the duel's field is torn down.
WarSceneControl = {}

WarSceneControl.scenePath = "Prefabs/WarScene/WarScene"

function WarSceneControl.Initialize()
    import("GamePublic")
    import("Utility")
    WarSceneControl.scene = Utility.AddChild(GamePublic.Instance.SceneRoot, WarSceneControl.scenePath)
    return WarSceneControl.scene
end

function WarSceneControl.UnInitialize()
    if WarSceneControl.scene ~= nil then
        import("Object")
        Object.Destroy(WarSceneControl.scene)
        WarSceneControl.scene = nil
    end
end
