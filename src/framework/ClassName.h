#pragma once

#include <string>
#include <typeinfo>

// The name of a class without its namespaces or enclosing classes ("ArmyStandbyState"), as states are named.
std::string ClassName(const std::type_info& type);
