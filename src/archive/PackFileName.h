#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kq2toxml {

// How the converter names pack files, chosen once here. A pack file holds the data area, then the head record,
// then the offset record as its last 32 bytes. It is named after its pack name with the extension ".modpack":
// "%" is written "%25" and the folder separator "/" is written "%2F", so every name maps to one flat file name
// and back; the pack of the empty name (files at the top of the source folder) is "%root.modpack", which no
// other name can give.
std::string PackFileName(std::string_view packName);
// The pack name a file name encodes; none for a name that this rule does not give.
std::optional<std::string> PackNameOfFile(std::string_view fileName);

} // namespace kq2toxml
