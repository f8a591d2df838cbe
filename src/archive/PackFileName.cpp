/*
 * Maps pack names to flat file names and back. PackNameOfFile undoes the escapes and then encodes
 * the result again, accepting a file name only if PackFileName would give exactly that spelling.
 */
#include "archive/PackFileName.h"

namespace kq2toxml {

namespace {

constexpr std::string_view Extension = ".modpack";
// No other name can encode to this, since an encoded '%' is followed by "25" or "2F".
constexpr std::string_view EmptyName = "%root";

} // namespace

std::string PackFileName(std::string_view packName)
{
    if (packName.empty()) {
        return std::string(EmptyName) + std::string(Extension);
    }
    std::string name;
    for (char c : packName) {
        // For example, "a/b%" becomes "a%2Fb%25" before the extension is added.
        name += c == '%' ? "%25" : c == '/' ? "%2F" : std::string(1, c);
    }
    return name + std::string(Extension);
}

std::optional<std::string> PackNameOfFile(std::string_view fileName)
{
    // The "<=" also refuses a bare ".modpack", which has no stem.
    if (fileName.size() <= Extension.size() || fileName.substr(fileName.size() - Extension.size()) != Extension) {
        return std::nullopt;
    }
    std::string_view stem = fileName.substr(0, fileName.size() - Extension.size());
    if (stem == EmptyName) {
        return std::string();
    }
    std::string name;
    for (size_t i = 0; i < stem.size(); ++i) {
        if (stem[i] != '%') {
            name += stem[i];
        } else if (stem.substr(i, 3) == "%25") {
            name += '%';
            // Skips two characters; the loop's own step passes the third.
            i += 2;
        } else if (stem.substr(i, 3) == "%2F") {
            name += '/';
            i += 2;
        } else {
            // Any other escape is refused, including the lower-case "%2f" and a '%' cut off at the
            // end.
            return std::nullopt;
        }
    }
    // Only the one spelling the rule gives: the empty stem is no name.
    if (PackFileName(name) != fileName) {
        return std::nullopt;
    }
    return name;
}

} // namespace kq2toxml
