#pragma once

#include <cstdint>

namespace engine {

class BoxCollider2D;

// What decides which of several colliders under one point a query gives first. What draws on top is hit first:
// the higher sorting order of a renderer on the collider's object (0 without one), then, as cameras look down +z
// from negative z, the nearest collider, with the smallest world z (of its centre, compared exactly); among
// equals the newest (highest creation order) wins. A collider on a UI element (below a canvas) takes its canvas
// layer's sort order as its sorting order and is ordered by where the canvas draws it: the element drawn later
// (in front) first, and UI elements before other colliders of the same sorting order.
struct OverlapKey
{
    float z = 0;
    uint64_t order = 0;
    int sortingOrder = 0; // compared first
    int uiDepth = 0;      // then this: 1 + the element's draw position in its canvas, 0 outside any canvas
};

OverlapKey OverlapKeyOf(const BoxCollider2D& collider);
// True when a comes before b in query results.
bool OverlapsBefore(const OverlapKey& a, const OverlapKey& b);

} // namespace engine
