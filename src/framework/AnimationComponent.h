#pragma once

#include "engine/core/Component.h"
#include "engine/lua/LuaRef.h"
#include "engine/lua/Value.h"
#include "engine/resources/Sprite.h"
#include "framework/Callback.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class SpriteRenderer;
} // namespace engine

// Plays a frame script on its object's sprite renderer or UI image: a comma-separated text of tokens, each read on its
// trimmed text as
//   - a frame time "#N": N x GlobalConfig AnimationSpeed seconds per frame from here on (also across Play calls);
//   - an event: "@...", "$...", "!..." or "...OM_ATTACK", handed to the event callbacks when reached;
//   - the chain mark "SCROVER": the finish callbacks run and the follow-on script (SetScroverAnim) starts;
//   - a frame: the sprite PathShape + "/" + directory + "/" + token, loaded once when the script is played.
// Every step walks from the shown frame to the next frame token, through any number of other tokens.
class AnimationComponent : public engine::Component
{
public:
    static constexpr std::string_view SCROVER = "SCROVER";

    enum class TokenClass
    {
        FrameTime,
        Event,
        Chain,
        Frame,
    };
    // The class of a token by its trimmed text.
    static TokenClass Classify(std::string_view trimmed);
    // N of a frame-time token "#N" (a decimal integer, blanks around it allowed), or none.
    static std::optional<int> FrameTimeOf(std::string_view trimmed);
    // The start of every frame sprite's path of a directory: PathShape, then the directory with '/' separators and
    // a '/' at both ends. A frame's sprite is this followed by the trimmed token.
    static std::string SpriteFolder(const std::string& directory);

    // Play on the sprite renderer (added when the object has none).
    AnimationComponent* Play(const std::string& directory, const std::string& animString, bool isLoop);
    // `isSpriteRenderer` false plays on the object's UI image. Null for an empty script, which changes nothing. A
    // script whose frame time is not a whole number is refused with one error line: the component stops where it is. A
    // script without frames does not start (a playing component given a looping one stops). Otherwise the frames are
    // loaded, the finish and event callbacks are cleared (the index-change callbacks stay), and the first frame shows
    // at once.
    AnimationComponent* Play(const std::string& directory, const std::string& animString, bool isLoop,
                             bool isSpriteRenderer);
    AnimationComponent* SetSpeed(float speed);
    // The script "SCROVER" starts; every Play empties it.
    AnimationComponent* SetScroverAnim(const std::string& animString);
    AnimationComponent* SetOnFinish(Callback<> onFinish);
    AnimationComponent* SetOnFinishLua(engine::LuaFunction onFinish, std::vector<engine::Value> args);
    AnimationComponent* SetOnEvent(Callback<std::string> onEvent);
    // The Lua function gets the stored arguments, not the event's token.
    AnimationComponent* SetOnEventLua(engine::LuaFunction onEvent, std::vector<engine::Value> args);
    AnimationComponent* SetOnIndexChange(Callback<int> onIndexChange);
    AnimationComponent* SetOnIndexChangeLua(engine::LuaFunction onIndexChange);
    void Pause();
    void Resume();
    // The walk from token `index` to the next frame; past the end a looping script wraps, another one finishes
    // and disables the component.
    void SetAnimationIndex(int index);

    int animIndex() const { return m_animIndex; }
    const std::string& currentAnimation() const { return m_animString; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPause() const { return m_isPause; }
    const std::vector<std::string>& Tokens() const { return m_arrAnimation; }
    // The frames of the current script by untrimmed token; a value is null for a sprite that was not found.
    const std::map<std::string, std::shared_ptr<engine::Sprite>>& Frames() const { return m_dicSprite; }
    float FrameTime() const { return m_deltaTime; }
    float Speed() const { return m_speed; }
    bool IsLoop() const { return m_isLoop; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    // One token, read once when its script is played.
    struct Token
    {
        TokenClass cls;
        std::string trimmed;
        int frameTime = 0;
        std::shared_ptr<engine::Sprite> sprite;
    };

    void RunFinish();
    void RunEvent(const std::string& token);
    void Show(const std::shared_ptr<engine::Sprite>& sprite);
    void SetFrameTime(int units);

    int m_animIndex = 0;
    bool m_isLoop = false;
    float m_speed = 1;
    std::string m_directory;
    std::string m_scroverAnimString;
    std::string m_animString;
    std::vector<std::string> m_arrAnimation;
    std::vector<Token> m_tokens;
    std::map<std::string, std::shared_ptr<engine::Sprite>> m_dicSprite;
    Callback<> m_onFinish;
    engine::LuaFunction m_onFinishLua;
    std::vector<engine::Value> m_onFinishLuaArgs;
    Callback<std::string> m_onEvent;
    engine::LuaFunction m_onEventLua;
    std::vector<engine::Value> m_luaEventArgs;
    Callback<int> m_onIndexChange;
    engine::LuaFunction m_onIndexChangeLua;
    // 0 in a new component: a step every frame.
    float m_deltaTime = 0;
    float m_timeTick = 0;
    engine::Ref<engine::SpriteRenderer> m_spriteRenderer;
    engine::Ref<engine::Image> m_image;
    bool m_isSpriteRenderer = true;
    bool m_isPlaying = false;
    bool m_isPause = false;
};
