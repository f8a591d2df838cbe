/*
 * Scans the list that main fills; the first match wins.
 */
#include "TestArguments.h"

#include <string>
#include <vector>

std::vector<std::string>& RemainingTestArguments()
{
    static std::vector<std::string> arguments;
    return arguments;
}

std::optional<std::string> TestArgument(const std::string& name)
{
    // The equals sign keeps `seed` from matching `--seeds=3`; `--seed=` gives an empty string, not
    // none.
    const std::string prefix = "--" + name + "=";
    for (const std::string& argument : RemainingTestArguments()) {
        if (argument.starts_with(prefix)) {
            return argument.substr(prefix.size());
        }
    }
    return std::nullopt;
}
