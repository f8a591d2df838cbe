/*
 * Checks emission, lifetime, motion, colour and drawing of a particle system. Tests build a
 * system, adjust its public settings, then advance it by fixed frames, by Simulate in one call, or
 * by Emit for an exact number of particles. Most results are counts worked out from the rate, the
 * lifetime and the frame length. Random draws come from a global generator, so the test that
 * compares runs seeds it before each one.
 */
#include "RenderFixture.h"

#include "engine/core/Random.h"
#include "engine/render/ParticleSystem.h"

using namespace engine;

namespace {

// Frames of 1/8 s: exact in binary, so emission counts come out whole.
constexpr double kStep = 0.125;

class ParticleSystemTest : public RenderTest
{
protected:
    // The object is inactive while it is set up, so playOnAwake and the rest are in place when it
    // wakes. A rate of 8 a second gives one particle a frame, and 5 s of life outlasts the frames
    // the tests run unless they shorten it. Without play, the system waits for Play, Simulate or
    // Emit.
    ParticleSystem* MakeSystem(bool play = true)
    {
        auto* go = GameObject::Create("particles");
        go->SetActive(false);
        auto* ps = go->AddComponent<ParticleSystem>();
        ps->playOnAwake = play;
        ps->rateOverTime = 8;
        ps->startLifetimeMin = ps->startLifetimeMax = 5;
        go->SetActive(true);
        return ps;
    }

    void Frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            app.RunFrame(kStep);
        }
    }
};

TEST_F(ParticleSystemTest, EmitsAtItsRateWhilePlaying)
{
    ParticleSystem* ps = MakeSystem();
    EXPECT_TRUE(ps->IsPlaying());
    Frames(8);
    EXPECT_EQ(ps->GetParticleCount(), 8);
    EXPECT_TRUE(ps->IsEmitting());
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime)
{
    ParticleSystem* ps = MakeSystem();
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    Frames(16);
    // One a frame, each living four frames.
    EXPECT_EQ(ps->GetParticleCount(), 4);
    for (const auto& p : ps->GetParticles()) {
        // Strictly less: a particle that reaches its full lifetime is already gone.
        EXPECT_LT(p.age, 0.5f);
    }
}

TEST_F(ParticleSystemTest, StopEndsEmissionAndLetsTheParticlesRunOut)
{
    ParticleSystem* ps = MakeSystem();
    ps->startLifetimeMin = ps->startLifetimeMax = 0.5f;
    Frames(4);
    ps->Stop();
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_FALSE(ps->IsStopped()); // particles still alive
    int before = ps->GetParticleCount();
    EXPECT_GT(before, 0);
    // Particles were emitted one a frame, so they also expire one a frame once emission ends.
    Frames(1);
    EXPECT_EQ(ps->GetParticleCount(), before - 1);
    // With these, five frames have passed since Stop, more than the four that any particle lives.
    // Only now, with none left, does the system count as stopped.
    Frames(4);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_TRUE(ps->IsStopped());

    ps->Play();
    Frames(2);
    // Passing true removes the living particles at once instead of letting them run out.
    ps->Stop(true);
    EXPECT_EQ(ps->GetParticleCount(), 0);
}

TEST_F(ParticleSystemTest, SimulateZeroResetsToTimeZeroAndPlayStartsAgain)
{
    ParticleSystem* ps = MakeSystem();
    Frames(5);
    EXPECT_GT(ps->GetTime(), 0);
    // Simulate leaves the system paused, so frames emit nothing until Play is called.
    ps->Simulate(0);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_EQ(ps->GetTime(), 0);
    EXPECT_FALSE(ps->IsPlaying());
    EXPECT_TRUE(ps->IsPaused());
    Frames(2);
    EXPECT_EQ(ps->GetParticleCount(), 0); // paused
    ps->Play();
    EXPECT_TRUE(ps->IsPlaying());
    Frames(2);
    EXPECT_EQ(ps->GetParticleCount(), 2);
    // Clear drops the particles but does not stop the system.
    ps->Clear();
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_TRUE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, SimulateRunsTheGivenTimeAtOnce)
{
    ParticleSystem* ps = MakeSystem(false);
    EXPECT_FALSE(ps->IsPlaying());
    // One second at 8 a second gives 8 particles without running a frame.
    ps->Simulate(1);
    EXPECT_EQ(ps->GetParticleCount(), 8);
    EXPECT_TRUE(ps->IsPaused());
}

TEST_F(ParticleSystemTest, ANonLoopingSystemEmitsForItsDurationThenStops)
{
    ParticleSystem* ps = MakeSystem(false);
    ps->loop = false;
    ps->duration = 0.5f;
    ps->startLifetimeMin = ps->startLifetimeMax = 0.25f;
    ps->Play();
    // Four frames use up the 0.5 s duration. Each particle lives 0.25 s, or two frames, so two of
    // the four emitted remain.
    Frames(4);
    EXPECT_EQ(ps->GetParticleCount(), 2);
    Frames(1);
    EXPECT_FALSE(ps->IsEmitting());
    // Once the last particles have died, the system stops playing by itself.
    Frames(3);
    EXPECT_EQ(ps->GetParticleCount(), 0);
    EXPECT_FALSE(ps->IsPlaying());
}

TEST_F(ParticleSystemTest, TheSameSeedGivesTheSameParticles)
{
    ParticleSystem* ps = MakeSystem(false);
    ps->shape = ParticleShape::Sphere;
    ps->startSpeedMin = 1;
    ps->startSpeedMax = 4;
    ps->radius = 2;
    Random::InitState(99);
    ps->Simulate(1);
    auto first = ps->GetParticles();
    Random::InitState(99);
    // Simulate starts over from time zero; if it carried on, the second run would hold more
    // particles than the first.
    ps->Simulate(1);
    auto second = ps->GetParticles();
    ASSERT_EQ(first.size(), second.size());
    for (size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(first[i].position.x, second[i].position.x);
        EXPECT_EQ(first[i].position.y, second[i].position.y);
        EXPECT_EQ(first[i].velocity.z, second[i].velocity.z);
    }
    Random::InitState(100);
    ps->Simulate(1);
    EXPECT_NE(ps->GetParticles()[0].position.x, first[0].position.x);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedAlongTheEmitterAndFallWithGravity)
{
    ParticleSystem* ps = MakeSystem(false);
    // No spread, so the particle flies straight along the emitter's z axis: 8 units a second for
    // two frames of 1/8 s is 2 units.
    ps->angle = 0;
    ps->startSpeedMin = ps->startSpeedMax = 8;
    ps->GetTransform()->SetLocalEulerAngles({0, 90, 0}); // +z of the emitter is world +x
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->Emit(1);
    // The system was never played, yet frames still move a particle added by Emit.
    Frames(2);
    Vector3 p = ps->GetParticles()[0].position;
    EXPECT_NEAR(p.x, 2, 1e-5f);
    EXPECT_NEAR(p.y, 0, 1e-5f);
    EXPECT_NEAR(p.z, 0, 1e-5f);

    // Removes the first particle so that index 0 is the new one. It flies along x, so any change
    // in y comes from gravity.
    ps->Clear();
    ps->gravity = {0, -8, 0};
    ps->Emit(1);
    Frames(1);
    EXPECT_NEAR(ps->GetParticles()[0].position.y, -0.125f, 1e-5f); // velocity -1 after the step, for 1/8 s
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterAndLocalOnesFollowIt)
{
    ParticleSystem* ps = MakeSystem(false);
    ps->startSpeedMin = ps->startSpeedMax = 0;
    ps->simulationSpace = ParticleSimulationSpace::World;
    ps->Emit(1);
    ps->GetTransform()->SetPosition({10, 0, 0});
    EXPECT_NEAR(ps->GetBounds().center.x, 0, 1e-5f);
    // The same particle is read in a new way: its stored position 0 was a world position and now
    // counts from the emitter at x 10.
    ps->simulationSpace = ParticleSimulationSpace::Local;
    EXPECT_NEAR(ps->GetBounds().center.x, 10, 1e-5f);
}

TEST_F(ParticleSystemTest, NoMoreThanMaxParticlesLive)
{
    ParticleSystem* ps = MakeSystem(false);
    ps->maxParticles = 3;
    ps->Emit(10);
    EXPECT_EQ(ps->GetParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ColourOverLifetimeTintsTheStartColour)
{
    ParticleSystem* ps = MakeSystem(false);
    ps->startColor = Color(1, 1, 0.5f, 1);
    // The argument of ColorAt is the fraction of life passed. At 0.25, halfway between the first
    // two keys, green is 0.5; blue is 1 times the start colour's 0.5.
    ps->colorOverLifetime = {{0, Color(1, 1, 1, 1)}, {0.5f, Color(1, 0, 1, 1)}, {1, Color(1, 0, 1, 0)}};
    EXPECT_EQ(ps->ColorAt(0), Color(1, 1, 0.5f, 1));
    EXPECT_EQ(ps->ColorAt(0.25f), Color(1, 0.5f, 0.5f, 1));
    EXPECT_EQ(ps->ColorAt(0.75f), Color(1, 0, 0.5f, 0.5f));
    EXPECT_EQ(ps->ColorAt(1), Color(1, 0, 0.5f, 0));
}

TEST_F(ParticleSystemTest, ParticlesAreDrawnAsSquaresFacingTheCamera)
{
    UseScreen(40, 40);
    Camera* camera = OrthoCamera(20);
    ParticleSystem* ps = MakeSystem(false);
    ps->startSpeedMin = ps->startSpeedMax = 0;
    // At one unit a pixel the square covers pixels 16 to 24 around the centre, so 23 is inside and
    // 25 is outside.
    ps->startSizeMin = ps->startSizeMax = 8;
    ps->startColor = Color(0, 1, 0, 1);
    ps->Emit(1);
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen);
    EXPECT_EQ(Pixel(23, 23), kGreen);
    EXPECT_EQ(Pixel(25, 20), kBlack);

    // Seen from the side the square still faces the camera.
    camera->GetTransform()->SetPosition({-10, 0, 0});
    // Now looking along +x, the camera would see a square fixed in the xy plane edge on and draw
    // nothing.
    camera->GetTransform()->SetLocalEulerAngles({0, 90, 0});
    Draw();
    EXPECT_EQ(Pixel(20, 20), kGreen);
    EXPECT_EQ(Pixel(17, 17), kGreen);

    ps->SetSprite(FlatSprite(2, 2, kBlue));
    // Set after the particle was emitted and still takes effect, so the start colour is applied
    // when drawing. A green tint would turn the blue sprite black.
    ps->startColor = Color::white();
    Draw();
    EXPECT_EQ(Pixel(20, 20), kBlue);
}

} // namespace
