// Feeds arbitrary text to the converted-sheet readers: every reader gives a table, no table, or an error raised as
// std::runtime_error; nothing may crash.
#include "TryRead.h"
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
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool quiet = [] {
        engine::Log::SetEnabled(false);
        return true;
    }();
    (void)quiet;
    static const std::vector<std::string> forces = {"步兵", "骑兵"};
    // Built with an explicit size, so NUL bytes inside the input stay in the sheet text instead of
    // cutting it short.
    const SheetText sheet{"fuzz", std::string(reinterpret_cast<const char*>(data), size)};
    // Every reader runs in its own TryRead, so text that one reader refuses with a
    // std::runtime_error still reaches the ones after it. A single shared call would end at the
    // first refusal.
    TryRead([&] {
        XMLReadKing kings(sheet);
        // The lookup runs on whatever table the constructor left, including one with no row of
        // that name.
        kings.GetInfoByName("0");
    });
    TryRead([&] { XMLReadCity cities(sheet); });
    TryRead([&] { XMLReadGeneral generals(sheet, forces); });
    TryRead([&] { XMLReadPath roads(sheet); });
    TryRead([&] {
        XMLReadItem items(sheet);
        items.GetItemList();
    });
    TryRead([&] { XMLReadTerrainColor colours(sheet); });
    TryRead([&] { XMLReadThingsSoldier soldiers(sheet); });
    TryRead([&] { XMLReadThingsGeneral bodies(sheet); });
    TryRead([&] {
        XMLReadMessage messages(sheet);
        // The key has a space on each side, so the lookup is also tried with a name that is not
        // trimmed.
        messages.GetInfoByName(" A ");
    });
    // The two system sheets are read through static functions, so there is no reader object to
    // query afterwards.
    TryRead([&] { XMLReadTimesSystem::GetData(sheet); });
    TryRead([&] { XMLReadVarnekSystem::GetData(sheet); });
    return 0;
}
