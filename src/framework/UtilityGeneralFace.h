#pragma once

#include <string>

namespace engine {
class GameObject;
}

// The face function of Utility: a general's face on a UI image, by the year where the table of faces by year has
// him, animated where the table of animated faces has him, with the award badge of a dungeon winner.
struct UtilityGeneralFace
{
    static constexpr const char* kBadgeTemplate = "Prefabs/UI/ButtonExample/ImageExample";
    static constexpr const char* kBadgeSprite = "AwardIcon";

    // An empty name hides the object; otherwise it is shown. Without a UI image the error
    // "Function:SetFace; sr == null" is logged and nothing more happens. A dungeon winner gets one more badge, a
    // quarter of the object's width in both directions, at (width / 2.5, height / 2.5). A general with an animated
    // face plays it, looping, on the image; any other loses the object's animation and shows the face of the
    // current year's row (the last row entry whose year has come and whose face is not empty, else the first) when
    // the table of faces by year gives him two entries or more, else his own face. A name that is no general of
    // the store, and not animated, leaves the image without a sprite.
    static void SetGeneralFace(engine::GameObject* go, const std::string& generalName);
};
