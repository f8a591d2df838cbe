/*
 * Reads a legacy file, decodes it from Big5 to UTF-8 and passes the text to the table handler
 * chosen by the file's name. HandleINI does the reading and logging, HandleContent the choice, so
 * text that is already decoded can enter at the second step. Contents play no part in the choice.
 */
#include "archive/INIHandler.h"

#include "archive/ArchiveError.h"
#include "archive/Kq02ToModHandler.h"
#include "archive/MagicHandler.h"
#include "archive/MessageHandler.h"
#include "archive/ThingsHandler.h"
#include "archive/TimesHandler.h"
#include "archive/VarnekINIHandler.h"
#include "engine/core/Log.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace kq2toxml {

bool INIHandler::HandleINI(const std::string& filePath, const std::string& outDir)
{
    std::string sourceName = std::filesystem::path(filePath).stem().string();
    std::ifstream file(filePath, std::ios::binary);
    if (!file) {
        throw QVN::Compress::ArchiveError("cannot read " + filePath);
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    if (file.bad()) {
        throw QVN::Compress::ArchiveError("cannot read " + filePath);
    }
    Big5Decoding decoded = Kq02ToModHandler::Big5ToUtf8Counted(bytes);
    // Bad bytes do not stop the conversion; the text goes on with replacement characters. The
    // reported position is a zero-based offset in the file, not in the decoded text.
    if (decoded.badCount > 0) {
        engine::Log::Warning(filePath + ": " + std::to_string(decoded.badCount) +
                             " bytes form no Big5 character and read as U+FFFD, the first at byte " +
                             std::to_string(decoded.firstBad));
    }
    bool known = HandleContent(sourceName, decoded.text, outDir);
    if (!known) {
        engine::Log::Info(filePath);
        engine::Log::Info("文件类型未定义");
    }
    return known;
}

bool INIHandler::HandleContent(const std::string& sourceName, const std::string& content, const std::string& outDir)
{
    const std::string upper = Kq02ToModHandler::UpperCase(sourceName);
    if (upper == "MAGIC") {
        MagicHandler().ToXml(content, outDir);
    } else if (upper == "THINGS") {
        ThingsHandler().ToXml(content, outDir);
    } else if (upper == "MESSAGE") {
        MessageHandler().ToXML(content, outDir);
    } else if (upper == "DROLM") {
        VarnekINIHandler().ToXml(content, outDir);
    } else if (upper.rfind("TIMES", 0) == 0) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "Times" and "times02" both pass. The handler gets the name in its original case.
        TimesHandler().ToXml(content, sourceName, outDir);
    } else {
        return false;
    }
    return true;
}

} // namespace kq2toxml
