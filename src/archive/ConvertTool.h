#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace kq2toxml {

// The command line of tianxia-convert: "convert [--jobs N] SRC OUT", "list PACK", "extract PACK DIR", "--help".
// Returns 0 when everything went well, 1 when a file or a pack failed, 2 for a usage error. With progressBar set,
// the conversion draws a bar on err.
int RunConvertTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err, bool progressBar);

std::string ConvertToolUsage();

} // namespace kq2toxml
