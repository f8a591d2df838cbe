/*
 * Turns an entry's stored path into a file path under the target folder, or into a reason for
 * refusing it. The text is checked first, segment by segment; then the filesystem resolves the
 * links that exist, and IsInside compares the result with the resolved root.
 */
#include "archive/UPKTargetPath.h"

#include <vector>

namespace QVN::Compress::UPK {

namespace {

// The views point into `path`, which must outlive them. Empty and "." segments drop out, so
// "/a//./b\c" gives a, b, c.
std::vector<std::string_view> Segments(std::string_view path)
{
    std::vector<std::string_view> out;
    size_t start = 0;
    // Runs one step past the end so that the last segment is stored too.
    for (size_t i = 0; i <= path.size(); ++i) {
        if (i == path.size() || path[i] == '/' || path[i] == '\\') {
            std::string_view seg = path.substr(start, i - start);
            if (!seg.empty() && seg != ".") {
                out.push_back(seg);
            }
            start = i + 1;
        }
    }
    return out;
}

// Compares whole elements, not characters, so "/out2" is not inside "/out". The root itself does
// not count as inside.
bool IsInside(const std::filesystem::path& root, const std::filesystem::path& candidate)
{
    auto r = root.begin();
    auto c = candidate.begin();
    for (; r != root.end(); ++r, ++c) {
        // A trailing separator of the root shows as one empty element.
        if (r->empty()) {
            continue;
        }
        if (c == candidate.end() || *r != *c) {
            return false;
        }
    }
    return c != candidate.end();
}

} // namespace

UPKTarget ResolveUPKTarget(const std::filesystem::path& folder, std::string_view storedPath)
{
    UPKTarget t;
    if (storedPath.find('\0') != std::string_view::npos) {
        t.refusal = "it holds a NUL byte";
        return t;
    }
    std::vector<std::string_view> segments = Segments(storedPath);
    std::filesystem::path relative;
    for (std::string_view seg : segments) {
        if (seg == "..") {
            t.refusal = "it has a \"..\" segment";
            return t;
        }
        relative /= std::filesystem::path(std::string(seg));
    }
    if (segments.empty()) {
        t.refusal = "it names no file";
        return t;
    }
    std::error_code ec;
    // The root is resolved as well; otherwise a link in the folder's own path would make every
    // entry seem to lie outside. The weak form accepts parts that do not exist yet.
    std::filesystem::path root = std::filesystem::weakly_canonical(std::filesystem::absolute(folder, ec), ec);
    if (ec) {
        t.refusal = "the target folder cannot be resolved: " + ec.message();
        return t;
    }
    std::filesystem::path resolved = std::filesystem::weakly_canonical(root / relative, ec);
    if (ec) {
        t.refusal = "it cannot be resolved: " + ec.message();
        return t;
    }
    if (!IsInside(root, resolved)) {
        t.refusal = "it leads outside the target folder through a link";
        return t;
    }
    t.file = root / relative;
    return t;
}

} // namespace QVN::Compress::UPK
