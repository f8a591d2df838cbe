#pragma once

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <ostream>
#include <string>

namespace QVN::Compress::Info {

// Progress of an archive job: the amount of work and the amount done so far, in the unit of the operation.
using ProgressDelegate = std::function<void(int64_t fileSize, int64_t processSize)>;

// The job record handed to the archive library's worker routines. Streams are shared so that a worker keeps
// them alive; the synchronous forms put non-owning handles to the caller's streams here.
struct FileChangeInfo
{
    std::string inpath;
    std::string outpath;
    std::shared_ptr<std::istream> inputStream;
    std::shared_ptr<std::ostream> outputStream;
    ProgressDelegate progressDelegate;
};

// A handle to a stream the caller owns and keeps alive for the duration of the call.
template <class Stream> std::shared_ptr<Stream> Borrow(Stream& stream)
{
    return std::shared_ptr<Stream>(std::shared_ptr<void>(), &stream);
}

} // namespace QVN::Compress::Info
