/*
 * Holds the battle's data tables against the pictures and sounds they name. Clip strings are cut
 * into tokens, marks are told apart from picture names, and the named resources are then loaded
 * from a copy of the packaged content. The fixture's constructor puts the picture and sound
 * folders in place before a test body runs, and its parsing helpers are shared by the tests. Some
 * tests load resources, while others compare only tokens, ids and computed keys between tables.
 */
#include "data/DataForce.h"
#include "data/LoadConfigsFixture.h"
#include "engine/resources/AudioClip.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/TextTools.h"
#include "framework/EffectController.h"
#include "framework/ResourcesManager.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>

namespace {

namespace fs = std::filesystem;
using M = LuaDataManager;

// Compared as a whole token when blows are counted, and as a substring when a layer's clip must
// not contain one.
const char* const kBlow = "@%OM_ATTACK";

// The battle's sprite tables (content/kqmq2/Config/kq02/Things_Soldier, Things_DeadHorse, Things_ThrownWeapon,
// Things_General, Things_Weapon, Things_Horse, Things_Magic) beside the pictures and sounds they name
// (content/kqmq2/Shape/Army, content/kqmq2/Shape/Magic, content/kqmq2/Sound).
class BattleContentTest : public LoadedConfigsTest
{
protected:
    // Runs after the base fixture's constructor, so `content` is already set and the two folders
    // land beside what is there.
    BattleContentTest()
    {
        for (const char* folder : {"Shape", "Sound"}) {
            fs::copy(fs::path(TIANXIA_SOURCE_CONTENT) / "kqmq2" / folder, content / "kqmq2" / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        // Drops whatever was logged up to here, so a test body starts with an empty log.
        log.Clear();
    }

    // Splits a clip at its commas and trims each piece, keeping the order. The order matters to
    // callers: they look at the first token, the last one and what comes before the blow.
    static std::vector<std::string> Tokens(const std::string& clip)
    {
        std::vector<std::string> tokens;
        for (const std::string& raw : engine::TextTools::SplitToStrings(clip, ',')) {
            tokens.emplace_back(engine::TextTools::TrimAscii(raw));
        }
        return tokens;
    }
    // Tells control tokens from picture names by their spelling alone. "@%OM_ATTACK" and "SCROVER"
    // are marks; a token that fits none of these patterns counts as a frame, and so does an empty
    // one.
    static bool IsMark(const std::string& token)
    {
        return token.starts_with('#') || token.starts_with('@') || token.starts_with('$') || token.starts_with('!') ||
               token.ends_with("OM_ATTACK") || token == "SCROVER";
    }
    // The frame tokens of a clip, in order: what the animation shows.
    static std::vector<std::string> Frames(const std::string& clip)
    {
        std::vector<std::string> frames;
        for (const std::string& token : Tokens(clip)) {
            if (!IsMark(token)) {
                frames.push_back(token);
            }
        }
        return frames;
    }

    // Every frame of the clip is a picture of the content; each path is loaded once.
    void ExpectPictures(const std::string& directory, const std::string& clip)
    {
        // A clip made only of marks fails here; without this check the loop below would have
        // nothing to test and would pass.
        EXPECT_FALSE(Frames(clip).empty()) << directory << ": " << clip;
        for (const std::string& frame : Frames(clip)) {
            const std::string path = GlobalConfig::Data->PathShape + "/" + directory + "/" + frame;
            // insert() reports true only for a path not met before, so a missing picture is
            // reported once, under the first clip that names it.
            if (m_seen.insert(path).second) {
                EXPECT_NE(ResourcesManager::Instance().Load<engine::Sprite>(path), nullptr) << path;
            }
        }
    }

    // Paths already tried. The framework builds a new fixture for each test, so the set is not
    // carried from one test to the next.
    std::set<std::string> m_seen;
};

// Pointers to the eighteen clip fields, so that one loop can walk the rows of different tables. A
// Row type must have all of these as strings. Win is not among them and is checked separately for
// the generals.
template <class Row> std::vector<std::string Row::*> LayerClips()
{
    return {&Row::Wait,    &Row::Walk,    &Row::Attack,  &Row::Attack2, &Row::Attack3, &Row::Attack4,
            &Row::Attack5, &Row::Attack6, &Row::Attack7, &Row::Attack8, &Row::Spell1,  &Row::Spell2,
            &Row::Shot1,   &Row::Shot2,   &Row::Shot3,   &Row::Defense, &Row::Pain,    &Row::Death};
}

TEST_F(BattleContentTest, EveryFrameOfTheBattlesSpriteTablesIsAPictureOfTheContent)
{
    for (const auto& [key, row] : *M::ThingsSoldier->Data()) {
        for (const std::string* clip :
             {&row->Wait, &row->Walk, &row->Attack, &row->Win, &row->Defense, &row->Death, &row->Pain}) {
            ExpectPictures(row->Directory, *clip);
        }
    }
    for (const auto& [key, row] : *M::ThingsDeadHorse->Data()) {
        ExpectPictures(row->Directory, row->Walk);
    }
    for (const auto& [key, row] : *M::ThingsThrownWeapon->Data()) {
        ExpectPictures(row->Directory, row->Wait);
        ExpectPictures(row->Directory, row->Death);
    }
    for (const auto& [key, row] : *M::ThingsGeneral->Data()) {
        for (auto clip : LayerClips<DataThingsGeneral>()) {
            ExpectPictures(row->Directory, (*row).*clip);
        }
        ExpectPictures(row->Directory, row->Win);
    }
    for (const auto& [key, row] : *M::ThingsWeapon->Data()) {
        for (auto clip : LayerClips<DataThingsWeapon>()) {
            ExpectPictures(row->Directory, (*row).*clip);
        }
    }
    for (const auto& [key, row] : *M::ThingsHorse->Data()) {
        for (auto clip : LayerClips<DataThingsHorse>()) {
            ExpectPictures(row->Directory, (*row).*clip);
        }
    }
    std::shared_ptr<DataThingsMagic> circle = M::ThingsMagic->GetInfoByName("18002");
    ASSERT_NE(circle, nullptr);
    ExpectPictures(circle->Directory, circle->Wait);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(BattleContentTest, EveryAttackMarksOneBlowThatThePreloadingSkipsAndHandsOverToTheWaitFrames)
{
    // ASSERT inside this lambda leaves only the lambda, so the loops below go on to the next clip
    // after a failure.
    auto expectAttack = [](const std::string& where, const std::string& clip) {
        std::vector<std::string> tokens = Tokens(clip);
        EXPECT_EQ(std::count(tokens.begin(), tokens.end(), kBlow), 1) << where << ": " << clip;
        // Guards the back() call that follows.
        ASSERT_FALSE(tokens.empty()) << where;
        EXPECT_EQ(tokens.back(), "SCROVER") << where << ": " << clip;
        // A blow before any frame would land before the swing shows.
        auto blow = std::find(tokens.begin(), tokens.end(), kBlow);
        EXPECT_TRUE(std::any_of(tokens.begin(), blow, [](const std::string& t) { return !IsMark(t); })) << clip;
    };
    for (const auto& [key, row] : *M::ThingsSoldier->Data()) {
        expectAttack(key, row->Attack);
        // The win frames loop at the duel's end, so they never hand over.
        EXPECT_NE(Tokens(row->Win).back(), "SCROVER") << key;
    }
    for (const auto& [key, row] : *M::ThingsGeneral->Data()) {
        // A general has eight attack clips where a soldier has one, and each must satisfy the same
        // rule.
        for (const std::string* clip : {&row->Attack, &row->Attack2, &row->Attack3, &row->Attack4, &row->Attack5,
                                        &row->Attack6, &row->Attack7, &row->Attack8}) {
            expectAttack(key, *clip);
        }
    }
}

// The weapon and the horse play the body's clip of the same name at the same time: each clip of every layer
// steps through as many frames at the same frame time, so that the three stay together, and only the body strikes.
// Their death clips are their own: the weapon tumbles and the horse gallops off.
TEST_F(BattleContentTest, AGeneralsWeaponAndHorseStepTogetherWithHisBodyAndNeverStrike)
{
    // Reduces a clip to its first token and its number of frames. Two clips that open with the
    // same token and show six frames each compare equal, whatever their pictures are called.
    auto timing = [](const std::string& clip) {
        std::vector<std::string> tokens = Tokens(clip);
        return std::make_pair(tokens.empty() ? std::string() : tokens.front(), Frames(clip).size());
    };
    // Pairs every body with every row of the layer's table, since the check is not limited to
    // particular combinations.
    auto expectInStep = [&](const auto& layers) {
        for (const auto& [bodyKey, body] : *M::ThingsGeneral->Data()) {
            for (const auto& [layerKey, layer] : *layers->Data()) {
                // The same member pointers are applied to the weapon, horse and general rows,
                // which compiles only while those row types share these fields through
                // DataThingsWeapon.
                for (auto clip : LayerClips<DataThingsWeapon>()) {
                    if (clip != &DataThingsWeapon::Death) {
                        EXPECT_EQ(timing((*layer).*clip), timing((*body).*clip)) << bodyKey << " with " << layerKey;
                    }
                    // Searches the raw text, and stands outside the condition above, so the death
                    // clips are covered too.
                    EXPECT_EQ(((*layer).*clip).find(kBlow), std::string::npos) << layerKey;
                }
            }
        }
    };
    expectInStep(M::ThingsWeapon);
    expectInStep(M::ThingsHorse);
}

TEST_F(BattleContentTest, EveryForceShowsItsMenTheirHorsesAndItsArrowsOnBothSides)
{
    // Without this, an empty table would let the loop pass with nothing checked.
    ASSERT_FALSE(M::Force->Data().empty());
    for (const std::string& name : LuaDataManager::ForceKeys()) {
        SCOPED_TRACE(name);
        std::shared_ptr<DataForce> force = M::Force->GetInfoByName<DataForce>(name);
        ASSERT_NE(force, nullptr);
        // The force holds its ids as integers while the sprite tables are looked up by text, hence
        // to_string.
        for (int id : {force->BlueID, force->RedID, force->BlueCavalryID, force->RedCavalryID}) {
            EXPECT_TRUE(Has(M::ThingsSoldier, std::to_string(id))) << id;
        }
        for (int id : {force->BlueDeadHorseID, force->RedDeadHorseID}) {
            EXPECT_TRUE(Has(M::ThingsDeadHorse, std::to_string(id))) << id;
        }
        // The projectile's id is looked up only for archers; other forces are not held to having
        // one.
        if (force->IsArchers) {
            EXPECT_TRUE(Has(M::ThingsThrownWeapon, std::to_string(force->ThrownWeaponID))) << force->ThrownWeaponID;
        }
    }
}

TEST_F(BattleContentTest, EveryGeneralTypeHasABodyOnEitherSideForEveryWeaponAndEveryItemALayer)
{
    const DataGlobalConfig_CS& config = *GlobalConfig::Data;
    ASSERT_NE(M::GeneralType, nullptr);
    ASSERT_FALSE(M::GeneralType->empty());
    for (const auto& [name, item] : *M::Item->Data()) {
        SCOPED_TRACE(name);
        if (item->TYPE == "JEWEL_WEAPON") {
            EXPECT_TRUE(Has(M::ThingsWeapon, item->WeaponObject)) << item->WeaponObject;
            for (const auto& [type, row] : *M::GeneralType) {
                for (int start : {config.GeneralTypeGreenStart, config.GeneralTypeRedStart}) {
                    // Types count from 1, hence the minus one. With starts of 600 and 800 and a
                    // step of 10, type 3 with weapon type "2" gives 600 + 20 + 2 = 622 on one side
                    // and 822 on the other. stoi throws on text that does not start with a number,
                    // which fails the test.
                    const int key = start + config.GeneralTypeStep * (type - 1) + std::stoi(item->WeaponType);
                    EXPECT_TRUE(Has(M::ThingsGeneral, std::to_string(key))) << key;
                }
            }
        } else if (item->TYPE == "JEWEL_HORSE") {
            EXPECT_TRUE(Has(M::ThingsHorse, item->WeaponObject)) << item->WeaponObject;
        }
    }
}

TEST_F(BattleContentTest, TheBattlesSoundsAndTheGeneralTypesSoundsExist)
{
    // Fixed names used whatever the general's type; the loop adds four more for each type, and a
    // name shared by several types is simply loaded again.
    std::vector<std::string> names = {"HIT01", "DEFENSE", "YELL03", "VICTORY", "DEATH3", "CHARGE-00", "RUSH01"};
    for (const auto& [type, row] : *M::GeneralType) {
        for (const std::string* sound : {&row->RushSound, &row->YieldSound, &row->VictorySound, &row->DeathSound}) {
            names.push_back(*sound);
        }
    }
    for (const std::string& name : names) {
        EXPECT_NE(engine::Resources::Get().LoadAudioClip(EffectController::EffectPath + name), nullptr) << name;
    }
}

TEST_F(BattleContentTest, EverySpecialKillKindPlaysItsPhasesFromPicturesAndItsHitLands)
{
    ASSERT_NE(M::MagicExtend, nullptr);
    ASSERT_NE(M::MagicExtendAnimConfig, nullptr);
    // Collects the Attrib of each row that has all three phases, for the comparison at the end.
    std::set<int> fullKinds;
    for (const auto& [id, row] : *M::MagicExtend) {
        SCOPED_TRACE(id);
        // 0 is a phase left out; any other id names its animation.
        for (int phase : {row->Release, row->Fly, row->Hit}) {
            if (phase == 0) {
                continue;
            }
            // Stops the test on an unknown id, so the at() calls here and for the hit below cannot
            // throw.
            ASSERT_EQ(M::MagicExtendAnimConfig->count(phase), 1u) << phase;
            const auto& anim = *M::MagicExtendAnimConfig->at(phase);
            ExpectPictures(anim.Directory, anim.Anim);
        }
        if (row->Hit != 0) {
            // The effect lands once for every event of the hit's script: a hit without one would land nothing.
            const std::vector<std::string> hit = Tokens(M::MagicExtendAnimConfig->at(row->Hit)->Anim);
            EXPECT_TRUE(std::any_of(hit.begin(), hit.end(), [](const std::string& t) { return t.starts_with('@'); }));
        }
        // A row with a Hit but no Fly still has its pictures checked above, yet does not count as
        // a full one for its kind.
        if (row->Release != 0 && row->Fly != 0 && row->Hit != 0) {
            fullKinds.insert(row->Attrib);
        }
    }
    // Set equality works both ways: a kind from 0 to 5 without a full row fails, and so does a
    // full row whose Attrib lies outside that range.
    EXPECT_EQ(fullKinds, (std::set<int>{0, 1, 2, 3, 4, 5})) << "a kind of effect without a kill that plays it whole";
}

} // namespace
