#pragma once

#include "engine/core/Vector.h"

#include <string>

namespace engine {
class GameObject;
}
class AnimationComponent;

// The animation functions of Utility: effect objects that play a frame script on a sprite renderer.
struct UtilityAnimation
{
    // The template of the battle's effect objects.
    static constexpr const char* kMagicAnimationPath = "Prefabs/Magic/MagicAnimation";

    // A new empty object under `parent` (SetObjectChild) with a new AnimationComponent playing the script.
    static AnimationComponent* AddAnimationObject(engine::GameObject* parent, const std::string& directory,
                                                  const std::string& animString, bool isLoop);
    // An instance of the effect template under `parent` (AddChild) with a new AnimationComponent playing the
    // script; null when the template is missing.
    static AnimationComponent* AddMagicAnimationObject(engine::GameObject* parent, const std::string& directory,
                                                       const std::string& animString, bool isLoop);
    // The effect of the sequence name from the battle's effect table, played under the battle's root of men at
    // `position` with scale 0.4; null when the table has no such effect or no battle scene exists.
    static AnimationComponent* AddMagicAnimationObject(const std::string& sequeue, engine::Vector3 position,
                                                       bool isLoop);
    // The object's AnimationComponent (added when missing) plays the script.
    static void PlayAnimation(engine::GameObject* go, const std::string& directory, const std::string& animString,
                              bool isLoop);
};
