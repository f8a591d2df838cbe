#pragma once

#include "engine/core/Component.h"

// Hosts the archive's multi-frame unpack routine on its "UnPack" object; it has no behaviour of its own.
class UnPackComponent : public engine::Component
{
};
