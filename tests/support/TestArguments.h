#pragma once

#include <optional>
#include <string>
#include <vector>

// The value of `--name=value` on the test program's command line, after the test framework has taken its own
// flags; none when it was not given. Opt-in developer runs read their options this way.
std::optional<std::string> TestArgument(const std::string& name);

// What the test program's main leaves of its command line for TestArgument.
std::vector<std::string>& RemainingTestArguments();
