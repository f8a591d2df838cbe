#pragma once

#include "engine/core/Vector.h"
#include "engine/resources/Sprite.h"
#include "engine/resources/Texture.h"

#include <memory>
#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

// The picture functions of Utility: sprites by game path, sprites and textures put on objects, sorting depth and
// sprite size, and the bilinear copy of the face pictures.
struct UtilityImages
{
    // The folder of the game's sprites below the resources.
    static constexpr std::string_view kShapeFolder = "Shape";
    // The largest part of a destination that ScaleTexture fills: the size of a general's face.
    static constexpr int kScaledWidth = 100;
    static constexpr int kScaledHeight = 120;

    // "~/name" is the PNG "name.png" of the save folder, read anew on every call (an error line names the path
    // first); a path that would leave the save folder gives null. Any other path, with '\' as '/', is a sprite
    // below "Shape/" loaded through ResourcesManager. Null when there is no such sprite.
    static std::shared_ptr<engine::Sprite> GetSprite(const std::string& path);
    // The resource path GetSprite loads a path that does not start with "~/" from.
    static std::string ShapePath(std::string_view path);

    // Nothing for a null object or an empty path; otherwise the object's UI image (or sprite renderer), added when
    // missing, shows GetSprite(path) and the object is activated.
    static void SetImage(engine::GameObject* go, const std::string& path);
    static void SetSprite(engine::GameObject* go, const std::string& path);
    // Nothing for a null object, an empty path or an object without a renderer; otherwise the texture at the
    // config's sprite folder + "/" + path becomes the main texture of the renderer's shared material, so every
    // object sharing that material shows it, and the object is activated.
    static void SetPlanTexture(engine::GameObject* go, const std::string& path);
    // A new root object named `name` with a sprite renderer showing the sprite at spritePath.
    static engine::GameObject* CreateSprite(const std::string& name, const std::string& spritePath);

    // -(local z) truncated toward zero: the depth the object stands at, not its renderer's order.
    static int GetSpriteSortingOrder(engine::GameObject* go);
    static void SetSpriteSortingOrder(engine::GameObject* go, int depth);
    // The size of the renderer's sprite in world units; (0, 0) without a sprite renderer or a sprite.
    static engine::Vector2 GetSpriteSize(engine::GameObject* go);

    // Bilinear scaling of src into the lower-left kScaledWidth x kScaledHeight pixels of dest (or all of a
    // smaller dest); reads beyond the edge of src take its edge pixels. Then dest is applied.
    static void ScaleTexture(const engine::Texture* src, engine::Texture* dest);
};
