/*
 * Reduces the rectangle's four world corners to their smallest and largest x and y, so a turned
 * panel clips to its bounding box.
 */
#include "engine/ui/RectMask.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace engine {

ClipRect RectMask::GetWorldClip() const
{
    ClipRect clip;
    clip.active = true;
    auto* rt = dynamic_cast<RectTransform*>(GetTransform());
    if (rt == nullptr) {
        return clip; // an empty clip: nothing shows
    }
    auto corners = rt->GetWorldCorners();
    // Starts from a real corner, as starting from zero would stretch the clip to the origin.
    clip.xMin = clip.xMax = corners[0].x;
    clip.yMin = clip.yMax = corners[0].y;
    for (const Vector3& c : corners) {
        clip.xMin = std::min(clip.xMin, c.x);
        clip.xMax = std::max(clip.xMax, c.x);
        clip.yMin = std::min(clip.yMin, c.y);
        clip.yMax = std::max(clip.yMax, c.y);
    }
    return clip;
}

} // namespace engine
