#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Sprite.h"

#include <memory>
#include <vector>

namespace engine {

enum class ParticleShape
{
    Cone,   // within `angle` degrees of the local +z axis
    Circle, // outwards in the local x-y plane
    Sphere, // in every direction
};

enum class ParticleSimulationSpace
{
    Local, // particles move with the emitter
    World, // particles stay where they were emitted (trails)
};

// A colour key of a colour-over-lifetime gradient: time 0..1 of a particle's life.
struct ColorKey
{
    float time;
    Color color;
};

// Emits sprites (or flat squares without one) that face the camera, live for a while, move at a speed and
// change colour over their life. It steps on scaled time in the per-frame step; its random draws come from the
// engine's Random, so a seeded run repeats exactly.
class ParticleSystem : public Renderer
{
public:
    struct Particle
    {
        Vector3 position; // in the simulation space
        Vector3 velocity;
        float age = 0;
        float lifetime = 1;
        float size = 1;
    };

    // Settings.
    float duration = 5;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetimeMin = 5;
    float startLifetimeMax = 5;
    float startSpeedMin = 5;
    float startSpeedMax = 5;
    float startSizeMin = 1;
    float startSizeMax = 1;
    // Size at the end of a particle's life, as a factor of its start size.
    float endSizeFactor = 1;
    Color startColor = Color::white();
    // Multiplies the start colour over a particle's life; empty: no change.
    std::vector<ColorKey> colorOverLifetime;
    float rateOverTime = 10;
    int maxParticles = 1000;
    ParticleShape shape = ParticleShape::Cone;
    float angle = 25;
    // Particles start anywhere within this radius of the emitter.
    float radius = 0;
    Vector3 gravity;
    ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::Local;

    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite) { m_sprite = std::move(sprite); }

    // Starts emitting (from time 0 when stopped; paused systems resume).
    void Play();
    // Stops emitting; living particles run out their lives. With clear, they go at once.
    void Stop(bool clear = false);
    void Pause();
    // Removes every particle.
    void Clear();
    // Resets to time 0 without particles, then runs `seconds` of simulation at once; the system is left paused.
    void Simulate(float seconds);
    // Emits `count` particles now.
    void Emit(int count);

    bool IsPlaying() const { return m_playing; }
    bool IsPaused() const { return m_paused; }
    bool IsStopped() const { return !m_playing && !m_paused && m_particles.empty(); }
    bool IsEmitting() const { return m_playing && !m_paused && (loop || m_time < duration); }
    float GetTime() const { return m_time; }
    int GetParticleCount() const { return static_cast<int>(m_particles.size()); }
    const std::vector<Particle>& GetParticles() const { return m_particles; }

    // The colour of a particle at this fraction of its life.
    Color ColorAt(float lifeFraction) const;
    // A two-key colour over lifetime, from white to this colour (how templates give it); the last key's colour.
    Color GetEndColor() const;
    void SetEndColor(Color color);

    Bounds GetBounds() const override;
    void CollectQuads(const Camera& camera, DrawPass& pass) const override;

protected:
    void OnEnable() override;
    void Update() override;

private:
    void Step(float dt);
    void EmitOne();
    Vector3 ToWorld(Vector3 p) const;

    std::shared_ptr<Sprite> m_sprite;
    std::vector<Particle> m_particles;
    float m_time = 0;
    float m_emitDebt = 0;
    bool m_playing = false;
    bool m_paused = false;
    bool m_autoPlayed = false;
};

} // namespace engine
