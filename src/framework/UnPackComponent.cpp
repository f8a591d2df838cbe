#include "framework/UnPackComponent.h"

// The component is empty by design: the engine runs the routine it hosts, and destroying its object ends it.
