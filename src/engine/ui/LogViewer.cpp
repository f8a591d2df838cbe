/*
 * Gathers log messages into a bounded queue and shows them in a panel along the top of the canvas.
 * The listener set up in Awake splits messages into lines and stores them through Add, under the
 * mutex, raising m_dirty. LateUpdate takes that flag, copies the queue and rebuilds the text and
 * the panel's height, so logging threads touch no UI object. OnDestroy must remove the listener,
 * since it holds a pointer to the viewer.
 */
#include "engine/ui/LogViewer.h"

#include "engine/core/FalseWarnings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace engine {

namespace {

constexpr float kPadding = 8;

RectTransform* RectOf(GameObject* go)
{
    auto* rt = dynamic_cast<RectTransform*>(go->GetTransform());
    return rt != nullptr ? rt : go->AddComponent<RectTransform>();
}

} // namespace

LogViewer::LogViewer() = default;
LogViewer::~LogViewer() = default;

// The prefix of a line's first part trips GCC's false -Wrestrict (see FalseWarnings.h).
TIANXIA_QUIET_FALSE_RESTRICT_BEGIN
void LogViewer::Awake()
{
    // The listener may run on any thread: it only queues the line.
    m_listener = Log::AddListener([this](const std::string& condition, const std::string&, LogType type) {
        std::string text = condition;
        size_t start = 0;
        // The first part gets the type as prefix, later ones four spaces. The test is <= so that
        // an empty message still adds a line; "a\n" adds two, the second just the indent.
        while (start <= text.size()) {
            size_t end = text.find('\n', start);
            std::string part = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            Add((start == 0 ? "[" + std::string(LogTypeName(type)) + "] " : std::string("    ")) + part);
            if (end == std::string::npos) {
                break;
            }
            start = end + 1;
        }
    });
    // The listener is already in place, so lines logged while the panel is built are queued and
    // not lost.
    BuildPanel();
    Show();
}
TIANXIA_QUIET_FALSE_RESTRICT_END

void LogViewer::OnDestroy()
{
    Log::RemoveListener(m_listener);
    m_listener = 0;
}

void LogViewer::SetMaxLines(int lines)
{
    std::lock_guard lock(m_mutex);
    // At least one line is always kept; when there are too many, the oldest go first.
    m_maxLines = std::max(1, lines);
    while (m_lines.size() > static_cast<size_t>(m_maxLines)) {
        m_lines.pop_front();
    }
    m_dirty = true;
}

void LogViewer::SetVisible(bool visible)
{
    m_visible = visible;
    Show();
}

std::vector<std::string> LogViewer::GetLines() const
{
    // Returns a copy, so the caller can go through the lines without holding up threads that log.
    std::lock_guard lock(m_mutex);
    return {m_lines.begin(), m_lines.end()};
}

void LogViewer::Clear()
{
    std::lock_guard lock(m_mutex);
    m_lines.clear();
    m_dirty = true;
}

void LogViewer::Add(const std::string& line)
{
    std::lock_guard lock(m_mutex);
    m_lines.push_back(line);
    while (m_lines.size() > static_cast<size_t>(m_maxLines)) {
        m_lines.pop_front();
    }
    m_dirty = true;
}

void LogViewer::BuildPanel()
{
    GameObject* go = GetGameObject();
    // Makes its own canvas, with its own sort order, only when it is not already inside one.
    if (Canvas::LayerOf(GetTransform()) == nullptr) {
        auto* canvas = go->GetOrAddComponent<Canvas>();
        canvas->SetSortOrder(kSortOrder);
    }
    Transform* found = GetTransform()->Find("LogViewerPanel");
    GameObject* panel =
        found != nullptr ? found->GetGameObject() : GameObject::Create("LogViewerPanel", GetTransform());
    panel->SetLayer(go->GetLayer());
    RectTransform* prt = RectOf(panel);
    // Anchored to the full width of the top edge with the pivot at the top, so a growing height
    // extends the panel downwards.
    prt->SetAnchorMin({0, 1});
    prt->SetAnchorMax({1, 1});
    prt->SetPivot({0.5f, 1});
    prt->SetAnchoredPosition({0, 0});
    Image* background = panel->GetOrAddComponent<Image>();
    background->SetColor(Color(0, 0, 0, 0.65f));
    background->SetRaycastTarget(false);

    found = panel->GetTransform()->Find("Lines");
    GameObject* lines = found != nullptr ? found->GetGameObject() : GameObject::Create("Lines", panel->GetTransform());
    lines->SetLayer(go->GetLayer());
    RectTransform* lrt = RectOf(lines);
    lrt->SetAnchorMin({0, 0});
    lrt->SetAnchorMax({1, 1});
    // Stretched over the panel and 16 units smaller each way, which leaves a margin of 8 on every
    // side.
    lrt->SetSizeDelta({-2 * kPadding, -2 * kPadding});
    lrt->SetAnchoredPosition({0, 0});
    Text* text = lines->GetOrAddComponent<Text>();
    text->SetRaycastTarget(false);
    // Each queued line must stay one row, because LateUpdate computes the height from the number
    // of lines.
    text->SetWrap(false);
    text->SetColor(Color(0.9f, 0.95f, 0.9f, 1));
    m_panel = panel;
    m_text = text;
}

void LogViewer::Show()
{
    // Only the panel is switched, not the viewer's own object, so Update keeps running and the
    // toggle key can bring it back.
    if (GameObject* panel = m_panel.Get()) {
        if (panel->IsActiveSelf() != m_visible) {
            panel->SetActive(m_visible);
        }
    }
}

void LogViewer::Update()
{
    if (m_toggleKey != KeyCode::None && Input::GetKeyDown(m_toggleKey)) {
        Toggle();
    }
}

void LogViewer::LateUpdate()
{
    Text* text = m_text.Get();
    GameObject* panel = m_panel.Get();
    // The flag is tested last, so it stays set while the text or panel is missing. It is cleared
    // before the lines are copied: one added in between raises it again and is picked up next time
    // at the latest.
    if (text == nullptr || panel == nullptr || !m_dirty.exchange(false)) {
        return;
    }
    std::vector<std::string> lines = GetLines();
    std::string joined;
    for (size_t i = 0; i < lines.size(); ++i) {
        joined += lines[i];
        if (i + 1 < lines.size()) {
            joined += '\n';
        }
    }
    // Set before GetLineHeight is asked below, so the height is measured at the current font size.
    text->SetFontSize(m_fontSize);
    text->SetText(std::move(joined));
    // An empty log counts as one line. Three lines of height 20 give 60, and the padding makes the
    // panel 76 high.
    float height = text->GetLineHeight() * static_cast<float>(std::max<size_t>(1, lines.size()));
    if (auto* prt = dynamic_cast<RectTransform*>(panel->GetTransform())) {
        prt->SetSizeDelta({0, height + 2 * kPadding});
    }
}

} // namespace engine
