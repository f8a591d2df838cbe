#pragma once

#include "engine/core/Vector.h"
#include "engine/resources/Template.h"

#include <memory>
#include <string_view>

namespace engine {
class GameObject;
}

// The scene-graph functions of Utility: children attached at their parent's origin on its layer.
struct UtilityScene
{
    // A new empty object attached by SetObjectChild.
    static engine::GameObject* AddChild(engine::GameObject* parent);
    // An instance of the template at `path` (the plain resource path) attached by SetObjectChild; null when the
    // template is missing.
    static engine::GameObject* AddChild(engine::GameObject* parent, std::string_view path);
    // An instance of the template, or a copy of the live object, attached by SetObjectChild; null for none.
    static engine::GameObject* AddChild(engine::GameObject* parent, const std::shared_ptr<engine::Template>& prefab);
    static engine::GameObject* AddChild(engine::GameObject* parent, const engine::GameObject* prefab);
    // `go` becomes a child of `parent` at local position and rotation zero and scale one; `go` and every active
    // object below it take the parent's layer.
    static void SetObjectChild(engine::GameObject* parent, engine::GameObject* go);
    // The pointer in a 640 x 480 space centred on 0, y up, whatever the screen's size.
    static engine::Vector3 GetMousePointToUIPoint();
};
