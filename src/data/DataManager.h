#pragma once

// The store of the game in progress: the kings, cities and generals of the current scenario and the armies on the
// march. GamePublic creates it once, empty, at start-up; it is filled when a scenario or a save is loaded.
class DataManager
{
};
