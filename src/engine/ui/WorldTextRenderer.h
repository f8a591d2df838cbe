#pragma once

#include "engine/render/Renderer.h"

namespace engine {

class Text;

// Draws the Text on its own object into the world, through every scene camera that sees it, instead of through
// a canvas: labels that belong to the scene (names over places on a map) move and zoom with it. The text keeps
// its RectTransform's rectangle in world units, and is drawn at the size it shows on screen, so it stays sharp
// at any zoom. Leave such a text outside every canvas, or a canvas draws it as well.
class WorldTextRenderer : public Renderer
{
public:
    Bounds GetBounds() const override;
    void CollectQuads(const Camera& camera, DrawPass& pass) const override;

private:
    Text* DrawnText() const;
};

} // namespace engine
