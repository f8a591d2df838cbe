/*
 * Reveals a text code point by code point as time is fed in, keeping a byte offset beside the
 * character index so that the shown prefix never ends inside a character.
 */
#include "campaign/TypedText.h"

#include "engine/ui/Utf8.h"

#include <limits>

TypedText::TypedText(const std::string& text)
    : m_all(text), m_count(engine::Utf8::CountCodePoints(text)),
      m_deltaTime(m_count == 0 ? std::numeric_limits<float>::infinity() : kTypingSeconds / static_cast<float>(m_count))
{}

bool TypedText::Step(float frameSeconds)
{
    m_timeTick += frameSeconds;
    if (m_state == 0) {
        if (m_timeTick < m_deltaTime) {
            return false;
        }
        engine::Utf8::Next(m_all, m_shownBytes);
        ++m_index;
        // Time beyond the delay is dropped, so slow frames stretch the typing.
        m_timeTick = 0;
        if (m_index == m_count) {
            m_state = 1;
        }
        return true;
    }
    if (m_state < 3 && m_timeTick >= kStateSeconds) {
        ++m_state;
        m_timeTick = 0;
    }
    return false;
}
