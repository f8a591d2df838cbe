#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

// The grid route search the scripts can reach; the map's routes come from MyPathfinding, so it finds no list.
class PathFinding
{
public:
    using PathInfo = std::map<std::string, std::string>;

    static std::shared_ptr<std::vector<int>> GetPath(int start, int end, const PathInfo& pathInfo);
};
