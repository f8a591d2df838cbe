/*
 * Mirrors the positions and column steps in x between the two sides.
 */
#include "skills/Magic524.h"

const Magic509::Table Magic509::kEnemyEdge = {
    {940, 0, -180}, {-940, 0, -180}, {1000, 180, 0}, {-1000, 180, 0}, -36, -36, 36, "", true};
