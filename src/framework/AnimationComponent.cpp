/*
 * Turns a comma-separated script into a token list once and then steps through that list on a
 * timer. Play checks the frame times, loads the sprites and calls SetAnimationIndex(0). From then
 * on Update adds scaled time to m_timeTick and, when m_deltaTime is reached, asks for the token
 * after m_animIndex. SetAnimationIndex does the walking: it applies frame times, runs callbacks
 * and stops at a frame. Play resets the speed, the follow-on script and the finish and event
 * callbacks, so their setters belong after it in a call chain.
 */
#include "framework/AnimationComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextTools.h"
#include "framework/GlobalConfig.h"
#include "framework/ResourcesManager.h"

#include <algorithm>
#include <charconv>

namespace {

// The directory as the middle of a sprite path: '/' separated, with a '/' at both ends.
std::string FolderPart(std::string directory)
{
    std::replace(directory.begin(), directory.end(), '\\', '/');
    // An empty directory gets its single "/" here, which also makes the front() call below valid.
    // For example, "ui\hero" becomes "/ui/hero/", and an empty text becomes "/".
    if (directory.empty() || directory.back() != '/') {
        directory.push_back('/');
    }
    if (directory.front() != '/') {
        directory.insert(directory.begin(), '/');
    }
    return directory;
}

} // namespace

std::string AnimationComponent::SpriteFolder(const std::string& directory)
{
    const auto& config = GlobalConfig::Data;
    return (config != nullptr ? config->PathShape : std::string()) + FolderPart(directory);
}

AnimationComponent::TokenClass AnimationComponent::Classify(std::string_view trimmed)
{
    // The order of the tests decides mixed texts: "#5OM_ATTACK" counts as a frame time, which
    // FrameTimeOf then refuses. An empty text matches no test and ends up as a frame.
    if (trimmed.starts_with('#')) {
        return TokenClass::FrameTime;
    }
    if (trimmed.starts_with('@') || trimmed.starts_with('$') || trimmed.starts_with('!') ||
        trimmed.ends_with("OM_ATTACK")) {
        return TokenClass::Event;
    }
    if (trimmed == SCROVER) {
        return TokenClass::Chain;
    }
    return TokenClass::Frame;
}

std::optional<int> AnimationComponent::FrameTimeOf(std::string_view trimmed)
{
    if (!trimmed.starts_with('#')) {
        return std::nullopt;
    }
    std::string_view rest = engine::TextTools::TrimAscii(trimmed.substr(1));
    // std::from_chars accepts a minus sign but no plus sign, so a plus is removed by hand. The
    // second test keeps "+-3" from being read as -3.
    if (rest.starts_with('+')) {
        rest.remove_prefix(1);
        if (rest.starts_with('-')) {
            return std::nullopt;
        }
    }
    int value = 0;
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // The number has to fill the whole rest: "# +8" gives 8, while "#", "#3x" and a value too
    // large for int give none.
    if (rest.empty() || ec != std::errc() || end != rest.data() + rest.size()) {
        return std::nullopt;
    }
    return value;
}

AnimationComponent* AnimationComponent::Play(const std::string& directory, const std::string& animString, bool isLoop)
{
    return Play(directory, animString, isLoop, true);
}

AnimationComponent* AnimationComponent::Play(const std::string& directory, const std::string& animString, bool isLoop,
                                             bool isSpriteRenderer)
{
    if (animString.empty()) {
        return nullptr;
    }
    std::vector<std::string> tokens = engine::TextTools::SplitToStrings(animString, ',');
    // This pass runs before the script members change, so a refused script leaves the shown frame
    // and the old token list in place. The second pass relies on it when it dereferences
    // FrameTimeOf without a test.
    for (const std::string& token : tokens) {
        std::string_view trimmed = engine::TextTools::TrimAscii(token);
        if (Classify(trimmed) == TokenClass::FrameTime && !FrameTimeOf(trimmed)) {
            engine::Log::Error("AnimationComponent: the frame time \"" + std::string(trimmed) +
                               "\" is not a number in \"" + animString + "\"");
            m_isPlaying = false;
            return this;
        }
    }

    m_isLoop = isLoop;
    m_speed = 1;
    m_isSpriteRenderer = isSpriteRenderer;
    if (!isSpriteRenderer) {
        // The image is looked up again on each such call, while the sprite renderer below is kept
        // once it has been found or added.
        m_image = GetComponent<engine::Image>();
    } else if (!m_spriteRenderer) {
        m_spriteRenderer = GetGameObject()->GetOrAddComponent<engine::SpriteRenderer>();
    }
    m_animString = animString;
    m_scroverAnimString.clear();
    m_directory = directory;
    m_arrAnimation = std::move(tokens);
    m_dicSprite.clear();

    const std::string prefix = SpriteFolder(directory);
    m_tokens.clear();
    m_tokens.reserve(m_arrAnimation.size());
    std::shared_ptr<engine::Sprite> first;
    // Records that the script has a frame at all. A null `first` could not tell that, because the
    // first frame's sprite may itself be null.
    bool stored = false;
    for (const std::string& raw : m_arrAnimation) {
        Token token{Classify(engine::TextTools::TrimAscii(raw)), std::string(engine::TextTools::TrimAscii(raw))};
        if (token.cls == TokenClass::FrameTime) {
            token.frameTime = *FrameTimeOf(token.trimmed);
        } else if (token.cls == TokenClass::Frame) {
            // The key is the untrimmed token, so a repeated "a" shares one load, while "a" and "
            // a" are two entries with the same sprite path.
            auto it = m_dicSprite.find(raw);
            if (it == m_dicSprite.end()) {
                auto sprite = ResourcesManager::Instance().Load<engine::Sprite>(prefix + token.trimmed);
                it = m_dicSprite.emplace(raw, std::move(sprite)).first;
                if (!stored) {
                    first = it->second;
                    stored = true;
                }
            }
            token.sprite = it->second;
        }
        m_tokens.push_back(std::move(token));
    }
    if (first != nullptr) {
        Show(first);
    }
    // Without a frame the method ends here, so the callbacks, the tick and m_animIndex keep their
    // former values.
    if (!stored) {
        // A looping script without frames would be walked for ever.
        if (m_isLoop) {
            m_isPlaying = false;
        }
        return this;
    }
    m_isPlaying = true;
    m_isPause = false;
    m_onFinish = nullptr;
    m_onFinishLua = {};
    m_onFinishLuaArgs.clear();
    m_onEvent = nullptr;
    m_onEventLua = {};
    m_luaEventArgs.clear();
    m_timeTick = 0;
    // This walk runs inside Play, after the callbacks were cleared. Events in front of the first
    // frame therefore reach no callback, while the index-change callbacks do hear of the first
    // frame.
    SetAnimationIndex(0);
    return this;
}

AnimationComponent* AnimationComponent::SetSpeed(float speed)
{
    m_speed = speed;
    return this;
}

AnimationComponent* AnimationComponent::SetScroverAnim(const std::string& animString)
{
    m_scroverAnimString = animString;
    return this;
}

AnimationComponent* AnimationComponent::SetOnFinish(Callback<> onFinish)
{
    m_onFinish = std::move(onFinish);
    return this;
}

AnimationComponent* AnimationComponent::SetOnFinishLua(engine::LuaFunction onFinish, std::vector<engine::Value> args)
{
    m_onFinishLua = std::move(onFinish);
    m_onFinishLuaArgs = std::move(args);
    return this;
}

AnimationComponent* AnimationComponent::SetOnEvent(Callback<std::string> onEvent)
{
    m_onEvent = std::move(onEvent);
    return this;
}

AnimationComponent* AnimationComponent::SetOnEventLua(engine::LuaFunction onEvent, std::vector<engine::Value> args)
{
    m_onEventLua = std::move(onEvent);
    m_luaEventArgs = std::move(args);
    return this;
}

AnimationComponent* AnimationComponent::SetOnIndexChange(Callback<int> onIndexChange)
{
    m_onIndexChange = std::move(onIndexChange);
    return this;
}

AnimationComponent* AnimationComponent::SetOnIndexChangeLua(engine::LuaFunction onIndexChange)
{
    m_onIndexChangeLua = std::move(onIndexChange);
    return this;
}

void AnimationComponent::Pause()
{
    // m_timeTick is left as it is, so after Resume the interrupted frame shows only for the rest
    // of its time.
    m_isPlaying = false;
    m_isPause = true;
}

void AnimationComponent::Resume()
{
    m_isPlaying = true;
    m_isPause = false;
}

void AnimationComponent::RunFinish()
{
    // Copies: a callback may play another script, which replaces them.
    if (Callback<> onFinish = m_onFinish) {
        onFinish();
    }
    if (engine::LuaFunction onFinishLua = m_onFinishLua) {
        std::vector<engine::Value> args = m_onFinishLuaArgs;
        onFinishLua.Call(args);
    }
}

void AnimationComponent::RunEvent(const std::string& token)
{
    if (Callback<std::string> onEvent = m_onEvent) {
        onEvent(token);
    }
    if (engine::LuaFunction onEventLua = m_onEventLua) {
        std::vector<engine::Value> args = m_luaEventArgs;
        onEventLua.Call(args);
    }
}

void AnimationComponent::Show(const std::shared_ptr<engine::Sprite>& sprite)
{
    if (m_isSpriteRenderer) {
        if (engine::SpriteRenderer* renderer = m_spriteRenderer.Get()) {
            renderer->SetSprite(sprite);
        }
    } else if (engine::Image* image = m_image.Get()) {
        image->SetSprite(sprite);
    }
}

void AnimationComponent::SetFrameTime(int units)
{
    const auto& config = GlobalConfig::Data;
    // With an AnimationSpeed of 0.05, "#4" gives 0.2 seconds per frame. Without a configuration
    // the time is 0, and a playing component steps on every Update.
    m_deltaTime = static_cast<float>(units) * (config != nullptr ? config->AnimationSpeed : 0.0f);
}

// Loops over the tokens from `index` until a frame stops it, handling the others on the way.
// Callbacks run in the middle of the walk and may call Play, which rebuilds m_tokens, so values
// needed across a callback are copied first.
void AnimationComponent::SetAnimationIndex(int index)
{
    size_t i = static_cast<size_t>(std::max(index, 0));
    // A second wrap in one walk means there is no frame to stop at.
    int wraps = 0;
    while (true) {
        if (i >= m_tokens.size()) {
            if (!m_isLoop) {
                RunFinish();
                SetEnabled(false);
                return;
            }
            if (++wraps > 1) {
                m_isPlaying = false;
                return;
            }
            i = 0;
            continue;
        }
        const Token& token = m_tokens[i];
        switch (token.cls) {
        case TokenClass::FrameTime:
            SetFrameTime(token.frameTime);
            ++i;
            continue;
        case TokenClass::Event: {
            // `token` refers into m_tokens, so the text is copied to outlive a Play made by the
            // callback.
            const std::string text = token.trimmed;
            RunEvent(text);
            ++i;
            continue;
        }
        case TokenClass::Chain:
            RunFinish();
            if (!m_scroverAnimString.empty()) {
                // Play empties m_scroverAnimString and assigns m_directory while it works, so it
                // gets copies instead of references to those members.
                const std::string next = m_scroverAnimString;
                const std::string directory = m_directory;
                Play(directory, next, m_isLoop, true);
            }
            // A follow-on script that has started has set m_isSpriteRenderer and done its own
            // walk, so the old walk must end here and not go on through the new list with its old
            // index. On an image without a follow-on script the walk continues past the mark.
            if (m_isSpriteRenderer) {
                return;
            }
            ++i;
            continue;
        case TokenClass::Frame:
            break;
        }
        m_animIndex = static_cast<int>(i);
        // A frame without a sprite leaves the previous picture up but still takes its turn and its
        // frame time.
        if (token.sprite != nullptr) {
            Show(token.sprite);
        }
        // A frame time written right after a frame applies to that frame.
        if (i + 1 < m_tokens.size() && m_tokens[i + 1].cls == TokenClass::FrameTime) {
            SetFrameTime(m_tokens[i + 1].frameTime);
            // Moving the index onto the frame time makes the next step start behind it. In
            // "a,#4,b" frame a leaves m_animIndex at 1, the index callbacks get 1, and the next
            // step asks for token 2, which is b.
            m_animIndex = static_cast<int>(i + 1);
        }
        // Taken before the callbacks, so that both get the same index even if the first one plays
        // another script.
        const int shown = m_animIndex;
        if (Callback<int> onIndexChange = m_onIndexChange) {
            onIndexChange(shown);
        }
        if (engine::LuaFunction onIndexChangeLua = m_onIndexChangeLua) {
            onIndexChangeLua.Call({engine::Value(shown)});
        }
        return;
    }
}

void AnimationComponent::Update()
{
    if (!m_isPlaying) {
        return;
    }
    m_timeTick += engine::Time::deltaTime() * m_speed;
    if (m_timeTick >= m_deltaTime) {
        // The time beyond m_deltaTime is dropped, so one Update makes at most one step: with 0.1
        // seconds per frame, a tick of 0.25 advances once and starts again from 0.
        m_timeTick = 0;
        SetAnimationIndex(m_animIndex + 1);
    }
}

void AnimationComponent::OnDestroy()
{
    m_dicSprite.clear();
    m_tokens.clear();
    m_spriteRenderer.Reset();
    m_image.Reset();
}
