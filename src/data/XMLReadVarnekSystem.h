#pragma once

#include "data/DataVarnekSystem.h"
#include "data/SheetText.h"

#include <memory>
#include <string_view>

// The reader of the game header ("Config/kq02/Drolm_System").
class XMLReadVarnekSystem
{
public:
    // The header; null when the sheet is not well-formed XML. A missing sheet is an error raised to the caller.
    static std::shared_ptr<DataVarnekSystem> GetData(std::string_view path);
    static std::shared_ptr<DataVarnekSystem> GetData(const SheetText& sheet);

    // The most scenarios the header lists ("Times01" to "Times99").
    static constexpr int kMaxTimes = 99;
};
