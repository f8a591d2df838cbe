#pragma once

// GCC 12 at -O2 and above reports `"text" + std::string(...)` (the string's insert at 0, inlined) as a memcpy of
// some 2^63 bytes with overlapping ranges (-Wrestrict). No such copy can happen: the sizes come from real strings.
// The pair below turns that one warning off around a function where it was seen, and nowhere else.
#if defined(__GNUC__) && !defined(__clang__)
#define TIANXIA_QUIET_FALSE_RESTRICT_BEGIN _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wrestrict\"")
#define TIANXIA_QUIET_FALSE_RESTRICT_END _Pragma("GCC diagnostic pop")
#else
#define TIANXIA_QUIET_FALSE_RESTRICT_BEGIN
#define TIANXIA_QUIET_FALSE_RESTRICT_END
#endif
