#pragma once

#include "TianxiaSourcePaths.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <pugixml.hpp>

// The packaged content as the game ships it, read directly for the content checks.
inline const std::filesystem::path kContent = TIANXIA_SOURCE_CONTENT;

inline pugi::xml_document Load(const std::filesystem::path& path)
{
    pugi::xml_document doc;
    EXPECT_TRUE(doc.load_file(path.c_str())) << path;
    return doc;
}
