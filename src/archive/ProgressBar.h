#pragma once

#include "archive/FileChangeInfo.h"

#include <cstdint>
#include <ostream>
#include <string>

namespace QVN::Compress {

// A one-line bar of the command-line tools, redrawn in place only when the share shown changes; drawn only when
// enabled (the tools enable it when their error stream is a terminal).
class ProgressBar
{
public:
    ProgressBar(std::ostream& err, bool enabled, std::string label);
    ~ProgressBar();

    // A callback that draws the bar; none when the bar is disabled.
    Info::ProgressDelegate Delegate();
    void Draw(int64_t total, int64_t done);
    // Ends the bar's line, when one was drawn.
    void Finish();

private:
    std::ostream& m_err;
    bool m_enabled;
    std::string m_label;
    int m_percent = -1;
    bool m_drawn = false;
};

} // namespace QVN::Compress
