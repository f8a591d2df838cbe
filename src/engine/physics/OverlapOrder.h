#pragma once

#include <cstdint>

namespace engine {

class BoxCollider2D;

// What decides which of several colliders under one point a query gives first. Cameras look down +z from
// negative z, so the nearest collider has the smallest world z (of its centre, compared exactly); among equals the
// newest (highest creation order) wins. Another key (a renderer's sorting order) goes in front of these by adding
// it here and in OverlapsBefore.
struct OverlapKey
{
    float z = 0;
    uint64_t order = 0;
};

OverlapKey OverlapKeyOf(const BoxCollider2D& collider);
// True when a comes before b in query results.
bool OverlapsBefore(const OverlapKey& a, const OverlapKey& b);

} // namespace engine
