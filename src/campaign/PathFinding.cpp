/*
 * Ignores its arguments and returns a null list for every request.
 */
#include "campaign/PathFinding.h"

std::shared_ptr<std::vector<int>> PathFinding::GetPath(int start, int end, const PathInfo& pathInfo)
{
    (void)start;
    (void)end;
    (void)pathInfo;
    return nullptr;
}
