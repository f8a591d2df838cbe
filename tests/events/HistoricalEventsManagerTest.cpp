#include "events/HistoricalEventsManager.h"
#include "data/LoadConfigsFixture.h"

#include <gtest/gtest.h>

namespace {

using Names = std::vector<std::string>;

TEST_F(LoadConfigsTest, TheEventBackgroundsAreThePathsOfTheTableInFileOrder)
{
    // Sorted order differs from file order here, so a sorted walk would show.
    WriteSheet("Extend/EventsBG",
               "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<root>\n"
               "  <Row Path=\"Shape/Events/BG09\"/>\n  <Row Path=\"Shape/Events/BG01\"/>\n</root>\n");
    RunScripts();
    LuaDataManager::LoadConfigs();
    HistoricalEventsManager events;
    events.LoadConfig();
    EXPECT_EQ(events.EventBackgrounds(), (Names{"Shape/Events/BG09", "Shape/Events/BG01"}));
    // A second load starts again instead of adding to the first.
    events.LoadConfig();
    EXPECT_EQ(events.EventBackgrounds().size(), 2u);
}

TEST_F(LoadConfigsTest, WithoutTheTableThereAreNoEventBackgrounds)
{
    HistoricalEventsManager events;
    events.LoadConfig();
    EXPECT_TRUE(events.EventBackgrounds().empty());
}

} // namespace
