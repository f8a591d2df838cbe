#pragma once

#include "engine/core/Component.h"
#include "engine/input/KeyCode.h"

#include <atomic>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Text;

// An overlay of the most recent log lines (those the log's filter lets through, from any thread), drawn above
// every other canvas and shown or hidden by a key (F1 unless the template says otherwise). It may sit on any
// object of a template: outside a canvas it makes its object a canvas of its own, and it builds its panel below
// it ("LogViewerPanel" with the text "Lines") unless one is there already. The panel takes no pointer input.
class LogViewer : public Component
{
public:
    static constexpr int kSortOrder = 32000;

    LogViewer();
    ~LogViewer() override;

    int GetMaxLines() const { return m_maxLines; }
    void SetMaxLines(int lines);
    KeyCode GetToggleKey() const { return m_toggleKey; }
    void SetToggleKey(KeyCode key) { m_toggleKey = key; }
    int GetFontSize() const { return m_fontSize; }
    void SetFontSize(int size) { m_fontSize = size; }
    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible);
    void Toggle() { SetVisible(!m_visible); }

    // The lines kept, oldest first ("[Type] message").
    std::vector<std::string> GetLines() const;
    void Clear();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void Add(const std::string& line);
    void BuildPanel();
    void Show();

    int m_maxLines = 20;
    KeyCode m_toggleKey = KeyCode::F1;
    int m_fontSize = 16;
    bool m_visible = true;
    int m_listener = 0;
    mutable std::mutex m_mutex;
    std::deque<std::string> m_lines;
    std::atomic<bool> m_dirty{true};
    Ref<GameObject> m_panel;
    Ref<Text> m_text;
};

} // namespace engine
