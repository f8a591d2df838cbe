/*
 * Plays named sprite clips by advancing a time per state and showing the matching sprite on the
 * object's SpriteRenderer. Each Update moves a playing state's time on by its speed, ClipTime
 * folds that time into the clip by its wrap mode, and Show samples the sprite. Starting a clip by
 * name clears the playing flag of the other states first. A state that runs out is rewound and
 * stopped after its last frame is shown.
 */
#include "engine/render/Animation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Animation::AddClip(std::shared_ptr<AnimationClip> clip, const std::string& name)
{
    if (!clip) {
        return;
    }
    // A replaced clip keeps the state's speed and playing flag, so a playing state goes on with
    // the new clip from 0.
    if (AnimationState* s = GetState(name)) {
        s->clip = std::move(clip);
        s->time = 0;
        s->wrapMode = WrapMode::Default;
        return;
    }
    m_states.push_back(AnimationState{name, std::move(clip)});
}

void Animation::RemoveClip(const std::string& name)
{
    std::erase_if(m_states, [&name](const AnimationState& s) { return s.name == name; });
}

std::vector<std::string> Animation::GetClipNames() const
{
    std::vector<std::string> names;
    for (const auto& s : m_states) {
        names.push_back(s.name);
    }
    return names;
}

AnimationState* Animation::GetState(const std::string& name)
{
    for (auto& s : m_states) {
        if (s.name == name) {
            // Points into m_states, so adding or removing clips can leave it dangling.
            return &s;
        }
    }
    return nullptr;
}

const AnimationState* Animation::GetState(const std::string& name) const
{
    return const_cast<Animation*>(this)->GetState(name);
}

bool Animation::Play()
{
    if (!m_clip) {
        return false;
    }
    // Looks for the clip itself, not its name, since it may have been added under another one. If
    // it is not there, it is added under its own name, which replaces the clip of a state already
    // called that.
    for (const auto& s : m_states) {
        if (s.clip == m_clip) {
            return Play(s.name);
        }
    }
    AddClip(m_clip, m_clip->GetName());
    return Play(m_clip->GetName());
}

bool Animation::Play(const std::string& name)
{
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return false;
    }
    // Clears only the flag: unlike Stop, this leaves the other states' times as they are.
    for (auto& s : m_states) {
        s.playing = false;
    }
    target->playing = true;
    target->time = 0;
    Show(*target, 0);
    return true;
}

bool Animation::Play(const std::string& name, WrapMode mode)
{
    AnimationState* target = GetState(name);
    if (target == nullptr) {
        return false;
    }
    // The mode stays on the state, so later plays without a mode use it too.
    target->wrapMode = mode;
    return Play(name);
}

void Animation::Stop()
{
    for (auto& s : m_states) {
        s.playing = false;
        s.time = 0;
    }
}

void Animation::Stop(const std::string& name)
{
    if (AnimationState* s = GetState(name)) {
        s->playing = false;
        s->time = 0;
    }
}

bool Animation::IsPlaying() const
{
    return std::any_of(m_states.begin(), m_states.end(), [](const AnimationState& s) { return s.playing; });
}

bool Animation::IsPlaying(const std::string& name) const
{
    const AnimationState* s = GetState(name);
    return s != nullptr && s->playing;
}

WrapMode Animation::ModeOf(const AnimationState& s) const
{
    // The state's mode wins over the clip's, and the clip's over the component's; Once is the last
    // resort, so the result is never Default.
    if (s.wrapMode != WrapMode::Default) {
        return s.wrapMode;
    }
    if (s.clip && s.clip->GetWrapMode() != WrapMode::Default) {
        return s.clip->GetWrapMode();
    }
    return m_wrapMode == WrapMode::Default ? WrapMode::Once : m_wrapMode;
}

bool Animation::ClipTime(const AnimationState& s, float& t) const
{
    float length = s.GetLength();
    // Keeps a zero length away from fmod below. A Once state then ends at its first Update, while
    // the other modes keep playing at time 0.
    if (length <= 0) {
        t = 0;
        return ModeOf(s) != WrapMode::Once;
    }
    switch (ModeOf(s)) {
    case WrapMode::Loop:
        t = std::fmod(s.time, length);
        // fmod keeps the sign of the time, which a negative speed can take below 0: with length 1,
        // -0.25 becomes 0.75.
        if (t < 0) {
            t += length;
        }
        return true;
    case WrapMode::PingPong: {
        // One round trip takes twice the length: with length 1, time 1.25 is on the way back at
        // 0.75.
        float m = std::fmod(s.time, 2 * length);
        if (m < 0) {
            m += 2 * length;
        }
        // Just short of the end on the way out, so the last frame shows rather than wrapping to the first.
        t = m < length ? m : std::max(0.0f, 2 * length - m);
        t = std::min(t, std::nextafter(length, 0.0f));
        return true;
    }
    case WrapMode::ClampForever:
        t = std::min(s.time, std::nextafter(length, 0.0f));
        return true;
    default:
        t = std::min(s.time, std::nextafter(length, 0.0f));
        return s.time < length;
    }
}

void Animation::Show(const AnimationState& s, float clipTime)
{
    if (!s.clip) {
        return;
    }
    if (auto* renderer = GetComponent<SpriteRenderer>()) {
        // A clip that yields no sprite leaves the renderer's current one in place.
        if (auto sprite = s.clip->SampleSprite(clipTime); sprite && sprite != renderer->GetSprite()) {
            renderer->SetSprite(std::move(sprite));
        }
    }
}

void Animation::Sample()
{
    for (const auto& s : m_states) {
        if (s.playing) {
            float t = 0;
            // The result is ignored, as sampling neither advances nor stops a state.
            ClipTime(s, t);
            Show(s, t);
        }
    }
}

void Animation::OnEnable()
{
    // A state still marked as playing carries on from its time instead of starting over.
    if (m_playAutomatically && m_clip && !IsPlaying()) {
        Play();
    }
}

void Animation::Update()
{
    float dt = Time::deltaTime();
    for (auto& s : m_states) {
        if (!s.playing) {
            continue;
        }
        s.time += dt * s.speed;
        float t = 0;
        bool goesOn = ClipTime(s, t);
        Show(s, t);
        // With length 0.5 and time 0.6, the frame just before 0.5 has been shown by now and stays
        // on the renderer after the stop.
        if (!goesOn) {
            s.playing = false;
            s.time = 0;
        }
    }
}

} // namespace engine
