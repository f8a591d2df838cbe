#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace QVN::Compress::UPK {

// The command line of tianxia-pack: "pack DIR FILE", "unpack FILE DIR", "list FILE", "--help".
// Returns 0 when everything was done, 1 when the work failed or skipped something, 2 for a usage error.
// With progressBar set, long work draws a bar on err.
int RunPackTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressBar);

std::string PackToolUsage();

} // namespace QVN::Compress::UPK
