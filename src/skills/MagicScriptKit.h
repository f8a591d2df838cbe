#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Vector.h"
#include "framework/Callback.h"

#include <algorithm>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class GameObject;
}
class AnimationComponent;
class GeneralInfo;
class HumanEntity;

// The steps the skill scripts are made of, written once. Effects live under the battle's man root, not under the
// script's object, so they outlive the script; every callback a script hands out through these steps either
// touches only the effect it belongs to or is guarded by a weak handle to the script (Guarded), and data that
// completions use after the script's end belongs to a state shared with them. A step that waits for an effect
// that could not be made (its sequence is missing) goes on at once, so no skill waits for ever on missing content.
struct MagicScriptKit
{
    // The camera's depth for a look over the field.
    static constexpr float kCameraZ = -180;

    // A callback that runs `action` only while `owner` exists.
    template <class F> static Callback<> Guarded(engine::Component* owner, F action)
    {
        return [owner = engine::Ref<engine::Component>(owner), action = std::move(action)]() mutable {
            if (owner && !owner->IsDestroyRequested() && !owner->GetGameObject()->IsDestroyRequested()) {
                action();
            }
        };
    }

    // A step a script's piece hands out: it runs while the piece is alive and keeps it alive while it runs.
    template <class T, class F> static Callback<> WhileAlive(const std::shared_ptr<T>& piece, F step)
    {
        return [weak = std::weak_ptr<T>(piece), step = std::move(step)]() mutable {
            if (std::shared_ptr<T> alive = weak.lock()) {
                step(*alive);
            }
        };
    }
    // Takes the piece out of the script's list; true when it was listed and the list is now empty.
    template <class T> static bool RemoveFrom(std::vector<std::shared_ptr<T>>& list, const T* piece)
    {
        const auto it = std::find_if(list.begin(), list.end(), [piece](const auto& listed) { return listed.get() == piece; });
        if (it == list.end()) {
            return false;
        }
        list.erase(it);
        return list.empty();
    }
    // Effect objects oldest first, shared by a script and the completions that take them out after its end.
    using ObjectQueue = std::shared_ptr<std::deque<engine::Ref<engine::GameObject>>>;
    static ObjectQueue NewQueue() { return std::make_shared<std::deque<engine::Ref<engine::GameObject>>>(); }
    // Takes the oldest object out of the queue; null when it is empty or that object is already gone.
    static engine::GameObject* TakeOldest(const ObjectQueue& queue);

    // Told of every camera step a script takes (the kind "to", "at" or "place" and the point asked for), and of
    // every direct hit on a general with its damage; for tests that watch what skills do.
    static inline std::function<void(const std::string& kind, engine::Vector3 point)> cameraObserver;
    static inline std::function<void(int damage)> generalHitObserver;

    // The battle's man root; null while no battle scene exists.
    static engine::GameObject* ManRoot();

    // An effect of the sequence (the effect template, scale 0.4) under the man root at `point`, looping or once;
    // null after the lookup's log when the sequence is missing.
    static AnimationComponent* Effect(const std::string& sequeue, engine::Vector3 point, bool isLoop);
    // A played-once effect that is destroyed when it finishes, then `then`.
    static AnimationComponent* EffectOnce(const std::string& sequeue, engine::Vector3 point, Callback<> then = {});
    // An effect of the effect template under the man root at `point` playing a frame string of its own in a
    // directory (no sequence), looping or once, scale 0.4; null without a field.
    static AnimationComponent* EffectOf(const std::string& directory, const std::string& animString,
                                        engine::Vector3 point, bool isLoop);
    // An effect of the sequence (the effect template) under `parent` at its origin.
    static AnimationComponent* EffectUnder(engine::GameObject* parent, const std::string& sequeue, bool isLoop);
    // A plain animation object (no template) of the sequence's record under `parent` (the man root when null).
    static AnimationComponent* AnimationOf(const std::string& sequeue, engine::GameObject* parent, bool isLoop);
    // The object's finish destroys it, then runs `then`.
    static void DestroyOnFinish(AnimationComponent* animation, Callback<> then = {});

    // Fades the sprite out over `time` of game time, destroys the object, then `then`.
    static void FadeOutThenDestroy(engine::GameObject* go, float time, Callback<> then = {});
    // Fades the sprite out over `time` of game time and keeps the object, then `then`.
    static void FadeOut(engine::GameObject* go, float time, Callback<> then);
    // Fades the sprite in over `time` of game time, then `then`.
    static void FadeIn(engine::GameObject* go, float time, Callback<> then = {});
    // The animation's object joins the queue; when it finishes, the oldest object of the queue goes.
    static void DestroyOldestOnFinish(AnimationComponent* animation, const ObjectQueue& queue);
    // The animation's object joins `shown`; when it finishes, the oldest object of `shown` moves to `hiding` and
    // fades out over `time`, at the end of which the oldest object of `hiding` goes, then `then`. Without the
    // animation `then` runs at once; a fade without a sprite ends at once.
    static void FinishThenFade(AnimationComponent* animation, const ObjectQueue& shown, const ObjectQueue& hiding,
                               float time, Callback<> then = {});
    // Moves the object to `dest` in 0.5 s of real time, destroys it on arrival, then `then`.
    static void MoveThenDestroy(engine::GameObject* go, engine::Vector3 dest, Callback<> then = {});
    // Moves the object to `dest` in 0.5 s of real time and keeps it, then `then`.
    static void MoveThen(engine::GameObject* go, engine::Vector3 dest, Callback<> then = {});
    // Moves the object from where it stands to `dest` in `time` of real time, then `then` (at once without it).
    static void MoveThen(engine::GameObject* go, engine::Vector3 dest, float time, Callback<> then);
    // Scales the object from `from` to `to` over `time` of game time, then `then`.
    static void ScaleThen(engine::GameObject* go, float time, engine::Vector3 from, engine::Vector3 to,
                          Callback<> then);
    // After `seconds` of real time, `action`, unless `owner` is gone by then.
    static void After(engine::Component* owner, float seconds, Callback<> action);

    // The camera flies over x (at depth kCameraZ), then `then`; CameraAt flies without a callback.
    static void CameraTo(float x, Callback<> then);
    static void CameraAt(float x);
    // The same to any point, and the camera placed at once (x and z clamped to the field, y 0).
    static void CameraTo(engine::Vector3 point, Callback<> then);
    static void CameraAt(engine::Vector3 point);
    static void CameraPlace(engine::Vector3 point);

    // The battle's region hit: the men of the side opposite `side` inside the square of edge `region` around the
    // point's x and z take `damage` as skill damage; true when anyone was hit. Nothing is struck once the battle's
    // field is gone or going.
    static bool HitRegion(int side, int damage, engine::Vector3 point, int region, bool isFire);
    // A skill's blow on a general himself: his damage gate with `damage` as skill damage; true when it landed.
    // Only generals take it; nothing without him or once the field is going.
    static bool HitGeneral(const std::shared_ptr<HumanEntity>& general, int damage, bool isFire = false);
    // Clears the skill-hit flags of the general and of both aides, so that the next direct hit lands.
    static void ClearHitFlags(const std::shared_ptr<HumanEntity>& general);
    // The record of a side's main general in the duel; null when there is none.
    static std::shared_ptr<GeneralInfo> CasterRecord(int side);
    // The centre of the enemy army (`enemySide`'s soldiers).
    static engine::Vector3 EnemyCentre(int enemySide);

    // An integer in [a, b) and a float in [a, b] from the engine's generator.
    static int RandomInt(int a, int b);
    static float RandomFloat(float a, float b);
    // (x + a, y, z + b) with integers a in [-dx, dx) and b in [-dz, dz).
    static engine::Vector3 Scatter(engine::Vector3 centre, int dx, int dz);
    // A point on a circle in the x-z plane, `degrees` from +x toward +z.
    static engine::Vector3 CirclePoint(engine::Vector3 centre, float radius, float degrees);
    // A step of at most `maxStep` toward the target, never past it.
    static engine::Vector3 StepToward(engine::Vector3 from, engine::Vector3 to, float maxStep);
    // Where a man stands under the man root; the origin without him.
    static engine::Vector3 PositionOf(const std::shared_ptr<HumanEntity>& man);
    // A Left caster's effect faces the other way: its x scale is negated.
    static void Mirror(engine::GameObject* go, int side);
    static void SetScale(AnimationComponent* animation, engine::Vector3 scale);
    static void SetScale(AnimationComponent* animation, float scale);
    // The effect's object, or null without an effect.
    static engine::GameObject* ObjectOf(AnimationComponent* animation);
    // Places the object at the local position; nothing for a null object.
    static void Place(engine::GameObject* go, engine::Vector3 point);

    // A rolling piece: a looping animation of the record at `point` at its own random speed in [0.8, 1.2],
    // scale 0.4, faded in over 0.5 s; null when the record is missing.
    static engine::GameObject* RollingAnimation(const std::string& sequeue, engine::Vector3 point);
    // A broken piece flies apart: looping animations of the records `first` to `last` at `point`, each at a random
    // scale in [0.3, 0.5], moving in 0.5 s of real time to the point plus (d, d, d), one integer d in [-50, 50)
    // per piece, and gone on arrival.
    static void Shatter(int first, int last, engine::Vector3 point);

    // Told of every camera call and general blow the steps make, for tests that watch what a skill does.
    struct Watch
    {
        std::function<void(engine::Vector3 point, bool isMove)> camera;
        std::function<void(const HumanEntity& general, int damage, bool isFire, bool landed)> generalHit;
    };
    static inline Watch watch;
};
