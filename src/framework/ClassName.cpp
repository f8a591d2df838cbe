/*
 * Gets the bare class name from a type's runtime name by demangling it and cutting everything up
 * to the last top-level "::".
 */
#include "framework/ClassName.h"

#include <cstdlib>
#include <cxxabi.h>
#include <memory>

std::string ClassName(const std::type_info& type)
{
    int status = 0;
    // The demangler allocates its result with malloc, hence std::free as the deleter.
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string full = status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
    // The last "::" outside template arguments and brackets ends the qualification.
    size_t start = 0;
    // For "a::B<c::D>" the first "::" sets start to 3; the second lies at depth 1 and is skipped,
    // leaving "B<c::D>".
    int depth = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<' || c == '(') {
            ++depth;
        } else if (c == '>' || c == ')') {
            --depth;
        } else if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            start = i + 2;
            ++i;
        }
    }
    return full.substr(start);
}
