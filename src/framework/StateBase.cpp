/*
 * Finds the name of the object's own class once and keeps it.
 */
#include "framework/StateBase.h"

#include "framework/ClassName.h"

std::string StateBase::Name() const
{
    if (m_name.empty()) {
        m_name = ClassName(typeid(*this));
    }
    return m_name;
}
