/*
 * Names a sub-state after its actual derived class, using typeid.
 */
#include "battle/WarSubState.h"

#include "framework/ClassName.h"

std::string WarSubState::Name() const
{
    return ClassName(typeid(*this));
}
