#pragma once

#include <stdexcept>
#include <string>

namespace QVN::Compress {

// A damaged or lying archive or frame, or work that cannot be done; the message names the file and place.
class ArchiveError : public std::runtime_error
{
public:
    using std::runtime_error::runtime_error;
};

} // namespace QVN::Compress
