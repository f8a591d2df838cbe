#pragma once

#include <cstddef>
#include <string>

// A text that types itself out, one character (code point) at a time, so that the whole takes 13 seconds; then
// it passes three states two seconds apart and stays shown.
class TypedText
{
public:
    static constexpr float kTypingSeconds = 13.0f;
    static constexpr float kStateSeconds = 2.0f;

    TypedText() = default;
    explicit TypedText(const std::string& text);

    // Advances by the frame's (scaled) time; at most one more character per call. True when the shown text grew.
    bool Step(float frameSeconds);

    // The first Index() characters.
    std::string Shown() const { return m_all.substr(0, m_shownBytes); }
    size_t Index() const { return m_index; }
    size_t Count() const { return m_count; }
    // 0 while typing, then 1, 2 and 3.
    int State() const { return m_state; }
    // Seconds per character; infinite for an empty text, which therefore never types.
    float DeltaTime() const { return m_deltaTime; }

private:
    std::string m_all;
    size_t m_count = 0;
    size_t m_index = 0;
    size_t m_shownBytes = 0;
    int m_state = 0;
    float m_timeTick = 0;
    float m_deltaTime = 0;
};
