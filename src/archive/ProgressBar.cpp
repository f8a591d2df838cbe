/*
 * Draws a text progress bar on one line: the callback from Delegate leads to Draw, and Finish,
 * also run by the destructor, ends the line.
 */
#include "archive/ProgressBar.h"

#include <algorithm>

namespace QVN::Compress {

ProgressBar::ProgressBar(std::ostream& err, bool enabled, std::string label)
    : m_err(err), m_enabled(enabled), m_label(std::move(label))
{
}

ProgressBar::~ProgressBar()
{
    Finish();
}

Info::ProgressDelegate ProgressBar::Delegate()
{
    if (!m_enabled) {
        return {};
    }
    // The callback points to this object, so the bar must outlive it.
    return [this](int64_t total, int64_t done) { Draw(total, done); };
}

void ProgressBar::Finish()
{
    if (m_drawn) {
        m_err << "\n" << std::flush;
        m_drawn = false;
    }
}

void ProgressBar::Draw(int64_t total, int64_t done)
{
    if (!m_enabled) {
        return;
    }
    constexpr int Width = 40;
    // With 30 of 40 done this is 75 percent, or 30 cells; a total of 0 counts as complete.
    int percent = total > 0 ? static_cast<int>(std::min<int64_t>(100, done * 100 / total)) : 100;
    if (percent == m_percent) {
        return;
    }
    m_percent = percent;
    int filled = percent * Width / 100;
    m_err << "\r" << m_label << " [" << std::string(static_cast<size_t>(filled), '#')
          << std::string(static_cast<size_t>(Width - filled), ' ') << "] " << percent << "%" << std::flush;
    m_drawn = true;
}

} // namespace QVN::Compress
