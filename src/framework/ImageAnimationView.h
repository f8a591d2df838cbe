#pragma once

#include "engine/core/Component.h"
#include "engine/core/Vector.h"

#include <string>

// A frame script shown in its object's UI image, looping: the first frame is centred on the object's anchor and
// later frames keep that offset, each sized to its sprite and at most 400 high (proportions kept).
class ImageAnimationView : public engine::Component
{
public:
    // The offset that centres the first frame.
    engine::Vector2 m_centerPoint;

    // Plays the script on the image through the object's AnimationComponent (added when missing).
    void Play(const std::string& directory, const std::string& animString);
    // Places and sizes the image for the frame at the token `index`; nothing without an image with a sprite.
    void OnIndexChange(int index);
};
