/*
 * Simulates particles on the CPU and turns each living one into a camera-facing quad. Update feeds
 * frame time to Step, which ages and moves the particles, drops the dead and then emits new ones
 * through EmitOne; Simulate drives the same Step in a loop. Positions stay in the simulation
 * space, and ToWorld converts them when bounds or quads are needed. The playing and paused flags
 * decide whether Step emits and whether Update runs it at all.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteQuad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
// Simulate() runs in steps of at most this, as frames would.
constexpr float kSimulateStep = 1.0f / 30.0f;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

float Between(float lo, float hi)
{
    // Equal bounds return without a random draw, so a fixed setting does not advance the random
    // sequence. Bounds given in reverse are put in order.
    return lo == hi ? lo : Random::Range(std::min(lo, hi), std::max(lo, hi));
}

Vector3 RandomOnSphere()
{
    // An even z with an even angle around the axis covers the sphere evenly; picking two even
    // angles would crowd the poles.
    float z = Random::Range(-1.0f, 1.0f);
    float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
    float r = std::sqrt(std::max(0.0f, 1 - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}
} // namespace

void ParticleSystem::OnEnable()
{
    Renderer::OnEnable();
    // Auto-play happens once per component, so disabling and enabling it again does not restart a
    // system that was stopped.
    if (playOnAwake && !m_autoPlayed) {
        m_autoPlayed = true;
        Play();
    }
}

void ParticleSystem::Play()
{
    // Resuming keeps the time and the emission debt, so the effect goes on where it was paused;
    // only a start from not playing resets them below.
    if (m_paused) {
        m_paused = false;
        m_playing = true;
        return;
    }
    if (!m_playing) {
        m_time = 0;
        m_emitDebt = 0;
    }
    m_playing = true;
}

void ParticleSystem::Stop(bool clear)
{
    m_playing = false;
    m_paused = false;
    if (clear) {
        Clear();
    }
}

void ParticleSystem::Pause()
{
    // With nothing emitting and nothing alive there is nothing to freeze, so the system stays
    // stopped.
    if (m_playing || !m_particles.empty()) {
        m_paused = true;
        m_playing = false;
    }
}

void ParticleSystem::Clear()
{
    m_particles.clear();
}

void ParticleSystem::Simulate(float seconds)
{
    Clear();
    m_time = 0;
    m_emitDebt = 0;
    m_playing = true;
    m_paused = false;
    // The last step takes the remainder: 0.05 seconds runs one step of 1/30 and one of about
    // 0.017.
    for (float left = std::max(0.0f, seconds); left > 0;) {
        float dt = std::min(left, kSimulateStep);
        Step(dt);
        left -= dt;
    }
    m_playing = false;
    m_paused = true;
}

void ParticleSystem::Emit(int count)
{
    for (int i = 0; i < count; ++i) {
        EmitOne();
    }
}

Vector3 ParticleSystem::ToWorld(Vector3 p) const
{
    if (simulationSpace == ParticleSimulationSpace::World || GetTransform() == nullptr) {
        return p;
    }
    return GetTransform()->TransformPoint(p);
}

void ParticleSystem::EmitOne()
{
    // At the cap new particles are dropped; living ones are not replaced.
    if (static_cast<int>(m_particles.size()) >= maxParticles) {
        return;
    }
    Vector3 direction;
    switch (shape) {
    case ParticleShape::Cone: {
        float spread = std::clamp(angle, 0.0f, 90.0f) * kDegToRad;
        // Drawing the cosine evenly, not the angle, spreads directions evenly over the cone's cap.
        // With an angle of 25 it lies between about 0.906 and 1.
        float cosTheta = Random::Range(std::cos(spread), 1.0f);
        float sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {sinTheta * std::cos(a), sinTheta * std::sin(a), cosTheta};
        break;
    }
    case ParticleShape::Circle: {
        float a = Random::Range(0.0f, 2 * std::numbers::pi_v<float>);
        direction = {std::cos(a), std::sin(a), 0};
        break;
    }
    case ParticleShape::Sphere:
        direction = RandomOnSphere();
        break;
    }
    Vector3 offset;
    if (radius > 0) {
        // Cone and circle particles start along their own direction of travel, while a sphere
        // draws a second, independent direction for the start point.
        offset = (shape == ParticleShape::Sphere ? RandomOnSphere() : direction) * Random::Range(0.0f, radius);
    }
    Particle p;
    // The floor keeps the lifetime above zero, since age is divided by it when drawing.
    p.lifetime = std::max(1e-3f, Between(startLifetimeMin, startLifetimeMax));
    p.size = Between(startSizeMin, startSizeMax);
    p.velocity = direction * Between(startSpeedMin, startSpeedMax);
    p.position = offset;
    // In world space the emitter's transform is applied once, here, so moving it later leaves the
    // particle alone. The velocity is only rotated, so the emitter's scale does not change the
    // speed.
    if (simulationSpace == ParticleSimulationSpace::World && GetTransform() != nullptr) {
        p.position = GetTransform()->TransformPoint(offset);
        p.velocity = GetTransform()->GetRotation() * p.velocity;
    }
    m_particles.push_back(p);
}

void ParticleSystem::Step(float dt)
{
    // Velocity is updated before position, so the move already includes this step's gravity. The
    // dead go before emission, which frees their places under the cap.
    for (auto& p : m_particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(m_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!m_playing) {
        return;
    }
    float emitFor = dt;
    if (!loop) {
        // A one-shot system emits only for what is left of its duration: at time 4.9 of 5, a step
        // of 0.2 emits for 0.1.
        emitFor = std::clamp(duration - m_time, 0.0f, dt);
    }
    m_time += dt;
    if (loop && duration > 0) {
        m_time = std::fmod(m_time, duration);
    }
    // Fractions of a particle carry over between steps: at 10 per second and steps of 0.03 the
    // debt grows by 0.3, so the fourth step reaches 1.2, emits one and keeps 0.2.
    m_emitDebt += std::max(0.0f, rateOverTime) * emitFor;
    // A hair of slack, so steps that add up to a whole number of particles in floats emit all of them.
    int count = static_cast<int>(std::min(m_emitDebt + 1e-4f, static_cast<float>(std::max(0, maxParticles))));
    // The whole count is paid off even if the cap turned some away. The slack can leave the debt a
    // hair below zero, which later steps make up.
    m_emitDebt -= static_cast<float>(count);
    Emit(count);
    // A one-shot system counts as playing until its last particle dies, even though emission ended
    // earlier.
    if (!loop && m_time >= duration && m_particles.empty()) {
        m_playing = false;
    }
}

void ParticleSystem::Update()
{
    // A stopped system still steps while particles live, so they can finish their lives.
    if (m_paused || (!m_playing && m_particles.empty())) {
        return;
    }
    Step(Time::deltaTime());
}

Color ParticleSystem::ColorAt(float f) const
{
    const auto& keys = colorOverLifetime;
    if (keys.empty()) {
        return startColor;
    }
    if (f <= keys.front().time) {
        return startColor * keys.front().color;
    }
    for (size_t i = 1; i < keys.size(); ++i) {
        if (f < keys[i].time) {
            // Here f is at or past the previous key and before this one, so the divisor is
            // positive even when two keys share a time. Keys are expected in ascending order of
            // time.
            float t = (f - keys[i - 1].time) / (keys[i].time - keys[i - 1].time);
            return startColor * Color::Lerp(keys[i - 1].color, keys[i].color, t);
        }
    }
    return startColor * keys.back().color;
}

Color ParticleSystem::GetEndColor() const
{
    return colorOverLifetime.empty() ? Color::white() : colorOverLifetime.back().color;
}

void ParticleSystem::SetEndColor(Color color)
{
    colorOverLifetime = {{0, Color::white()}, {1, color}};
}

Bounds ParticleSystem::GetBounds() const
{
    Vector3 origin = GetTransform() != nullptr ? GetTransform()->GetPosition() : Vector3{};
    // Without particles the box has no size and sits at the emitter.
    if (m_particles.empty()) {
        return Bounds{origin, {}};
    }
    Vector3 lo = ToWorld(m_particles.front().position);
    Vector3 hi = lo;
    for (const auto& p : m_particles) {
        Vector3 w = ToWorld(p.position);
        float h = p.size * 0.5f;
        lo = {std::min(lo.x, w.x - h), std::min(lo.y, w.y - h), std::min(lo.z, w.z - h)};
        hi = {std::max(hi.x, w.x + h), std::max(hi.y, w.y + h), std::max(hi.z, w.z + h)};
    }
    return Bounds{(lo + hi) * 0.5f, hi - lo};
}

void ParticleSystem::CollectQuads(const Camera& camera, DrawPass& pass) const
{
    if (m_particles.empty()) {
        return;
    }
    const Material& material = *GetSharedMaterial();
    DrawQuad quad;
    // The texture part is the same for all particles, so it is filled in once and the loop changes
    // only place, size and tint.
    std::shared_ptr<Texture> texture = SetQuadTexels(m_sprite.get(), material, false, false, quad);
    Vector3 right = camera.GetRight();
    Vector3 up = camera.GetUp();
    for (const auto& p : m_particles) {
        float f = p.lifetime > 0 ? p.age / p.lifetime : 1.0f;
        // The size runs linearly to its end factor: size 2 with factor 0 is 1.5 a quarter of the
        // way through. Quads that reach zero or less are skipped.
        float size = p.size * (1 + (endSizeFactor - 1) * f);
        if (size <= 0) {
            continue;
        }
        Vector3 centre = ToWorld(p.position);
        quad.origin = centre - right * (size * 0.5f) - up * (size * 0.5f);
        quad.axisS = right * size;
        quad.axisT = up * size;
        quad.tint = TintOf(ColorAt(f), material);
        pass.Add(quad, texture);
    }
}

} // namespace engine
