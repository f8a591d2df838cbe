/*
 * Moves one entry between memory and a pack stream, with its bytes and its head fields handled
 * apart. For an entry with new bytes, WriteBuffer must run before WriteInfo, because it sets the
 * Offset and Length that WriteInfo stores. On reading, ReadInfo must come before ReadBuffer for
 * the same reason.
 */
#include "archive/ModFileHeadInfo.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MemoryStreams.h"

namespace kq2toxml {

void ModFileHeadInfo::WriteBuffer(std::ostream& destStream)
{
    if (!Buffer) {
        return;
    }
    // Taken before the bytes go out, as tellp moves with them.
    Offset = static_cast<int64_t>(destStream.tellp());
    Length = static_cast<int64_t>(Buffer->size());
    Kq02ToModHandler::WriteBytes(destStream, *Buffer, false);
    Buffer.reset();
}

void ModFileHeadInfo::ReadBuffer(std::istream& srcStream)
{
    // An earlier read may have left an error state, which would make the seek fail.
    srcStream.clear();
    srcStream.seekg(Offset);
    int64_t left = QVN::Compress::BytesLeft(srcStream);
    // BytesLeft gives -1 for a stream that cannot seek, which is below any accepted Length, so
    // that case throws too.
    if (!srcStream || Offset < 0 || Length < 0 || left < Length) {
        throw QVN::Compress::ArchiveError("entry " + Path + " at byte " + std::to_string(Offset) + " with " +
                                          std::to_string(Length) + " bytes lies past the end");
    }
    Buffer = Kq02ToModHandler::ReadBytes(srcStream, static_cast<int32_t>(Length), false);
}

void ModFileHeadInfo::WriteInfo(std::ostream& destStream) const
{
    Kq02ToModHandler::WriteString(destStream, Path);
    Kq02ToModHandler::WriteInt64(destStream, Offset);
    Kq02ToModHandler::WriteInt64(destStream, Length);
}

void ModFileHeadInfo::ReadInfo(std::istream& srcStream)
{
    Path = Kq02ToModHandler::ReadString(srcStream);
    Offset = Kq02ToModHandler::ReadInt64(srcStream);
    Length = Kq02ToModHandler::ReadInt64(srcStream);
}

} // namespace kq2toxml
