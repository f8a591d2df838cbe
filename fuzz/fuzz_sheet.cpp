// Feeds arbitrary text to the converted-sheet readers: every reader gives a table, no table, or an error raised as
// std::runtime_error; nothing may crash.
#include "data/XMLReadCity.h"
#include "data/XMLReadGeneral.h"
#include "data/XMLReadItem.h"
#include "data/XMLReadKing.h"
#include "data/XMLReadMessage.h"
#include "data/XMLReadPath.h"
#include "data/XMLReadTerrainColor.h"
#include "data/XMLReadThingsGeneral.h"
#include "data/XMLReadThingsSoldier.h"
#include "data/XMLReadTimesSystem.h"
#include "data/XMLReadVarnekSystem.h"
#include "engine/core/Log.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

void Try(const std::function<void()>& read)
{
    try {
        read();
    } catch (const std::runtime_error&) {
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    static const std::vector<std::string> forces = {"步兵", "骑兵"};
    const SheetText sheet{"fuzz", std::string(reinterpret_cast<const char*>(data), size)};
    Try([&] {
        XMLReadKing kings(sheet);
        kings.GetInfoByName("0");
    });
    Try([&] { XMLReadCity cities(sheet); });
    Try([&] { XMLReadGeneral generals(sheet, forces); });
    Try([&] { XMLReadPath roads(sheet); });
    Try([&] {
        XMLReadItem items(sheet);
        items.GetItemList();
    });
    Try([&] { XMLReadTerrainColor colours(sheet); });
    Try([&] { XMLReadThingsSoldier soldiers(sheet); });
    Try([&] { XMLReadThingsGeneral bodies(sheet); });
    Try([&] {
        XMLReadMessage messages(sheet);
        messages.GetInfoByName(" A ");
    });
    Try([&] { XMLReadTimesSystem::GetData(sheet); });
    Try([&] { XMLReadVarnekSystem::GetData(sheet); });
    return 0;
}
