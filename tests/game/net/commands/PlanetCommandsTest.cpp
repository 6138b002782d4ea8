/*
 * Runs the commands that build and scuttle planet modules and that set a planet's rally point, and
 * checks what they change on the planets of two players. The tables pair a hostile command with an
 * honest one from the same maker, so that the two differ in a single value. The hostile one must
 * leave the state as it was, and the honest one must then act, which shows that nothing but that
 * value caused the refusal. The fixture gives both players a planet and enough resources, so that
 * neither slots nor money get in the way.
 */
#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/math/RandomStreams.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/net/commands/fleets/MoveToRallyPointCommand.h"
#include "game/net/commands/requests/AddRemovePlanetModuleCommand.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/rules/DebugSwitches.h"
#include "game/units/combat/IScuttle.h"
#include "tests/game/net/commands/CommandsTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <set>
#include <utility>

namespace Velk
{
namespace
{

// Comparisons of order with this value are false, so a check written as below the minimum or above
// the maximum would let it through.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

// 3 civilian slots each of a Terran planet's 10; 700 credits, 80 metal and 120 crystal.
const EntityDefName cultureCentre(u"PlanetModuleTechCultureCenter");

/// A planet of player 0's and one of player 1's, and the credits, metal and crystal for ten culture centres each,
/// which the slots do not limit.
class PlanetCommandsTest : public CommandsTest
{
protected:
    PlanetCommandsTest()
    {
        // The switch is shared by the whole process, so the destructor turns it off again for the
        // tests that follow.
        DebugSwitches::Get().noSlotRestrictions = true;
        ownPlanetId = CreatePlanetWithResources("PlanetTerran", 0).GetID();
        foreignPlanetId = CreatePlanetWithResources("PlanetTerran", 1).GetID();
        for (int player : {0, 1})
            for (ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
                GetPlayer(player).GetEconomy().AddResource(resource, 7000.0f);
    }

    ~PlanetCommandsTest() override { DebugSwitches::Get().noSlotRestrictions = false; }

    // Follows the found entity without a check, so the id must be that of a living planet. The
    // made-up ids of the tables go into commands and never come here.
    IPlanet& PlanetOf(int id) { return *GetGalaxy().FindEntityById(id)->GetIPlanet(); }
    int CountModules(int planetId) { return PlanetOf(planetId).GetModules().GetAllModules().GetCount(); }

    /// A free place on the planet's ring, as the interface finds one.
    GalaxyPosition FreePlace(int planetId)
    {
        // Filled in by the search below; if the search finds no place, the expectation fails the
        // test but the function still returns.
        GalaxyPosition position;
        EXPECT_TRUE(PlanetOf(planetId).GetModules().FindModulePosition(position, RandomStreams::Get().presentation,
                                                                       cultureCentre));
        return position;
    }

    // With assignPositions set, the planet chooses the places and the callers pass a default
    // position. Without it, the given position is the one that counts.
    static AddRemovePlanetModuleCommand MakeBuild(int planetId, const GalaxyPosition& position, int count,
                                                  bool assignPositions)
    {
        AddRemovePlanetModuleCommand build;
        build.SetBuild(planetId, position, cultureCentre, -1, count, assignPositions);
        return build;
    }

    int ownPlanetId = -1;
    int foreignPlanetId = -1;
};

TEST_F(PlanetCommandsTest, ModulesThatFindTheirOwnPlacesAreEachBuiltAndPaid)
{
    // Read before the build, since the price is checked as a difference and not against a fixed
    // balance.
    const float credits = GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits);
    RunAsGranted(MakeBuild(ownPlanetId, GalaxyPosition(), 3, true), 0);
    GetGalaxy().FlushAddedEntities();
    const EntityList& modules = PlanetOf(ownPlanetId).GetModules().GetAllModules();
    ASSERT_EQ(modules.GetCount(), 3);
    // A set drops equal pairs, so two modules on one spot would leave two entries instead of
    // three. Height is left out, since places on the ring are told apart by x and z.
    std::set<std::pair<float, float>> places;
    for (Entity* module : modules)
    {
        EXPECT_EQ(GetOwnerPlayerIndex(module), 0);
        const Vector3& at = module->GetISpatial()->GetBasis().position.sectorPosition;
        places.insert({at.x, at.z});
    }
    EXPECT_EQ(places.size(), 3u) << "three places of their own";
    // Three centres at 700 credits cost 2100; paying once for the whole command would take just
    // 700.
    EXPECT_FLOAT_EQ(GetPlayer(0).GetEconomy().GetResource(ResourceType::Credits), credits - 3 * 700.0f);
}

TEST_F(PlanetCommandsTest, NoHostileBuildActsWhereTheHonestOneDoes)
{
    struct Case
    {
        const char* name;
        // Makes the command when it is called, not when the table is built, so a row sees the
        // modules that earlier rows have added.
        std::function<AddRemovePlanetModuleCommand(bool hostile)> make;
    };
    const int own = ownPlanetId;
    const int foreign = foreignPlanetId;
    const Case cases[] = {
        {"a planet of another player's",
         [&](bool hostile) { return MakeBuild(hostile ? foreign : own, GalaxyPosition(), 1, true); }},
        {"a planet identifier of nothing",
         [&](bool hostile) { return MakeBuild(hostile ? 99999 : own, GalaxyPosition(), 1, true); }},
        {"a count over the cap",
         [&](bool hostile) {
             // One more than the cap is the smallest count that must be refused.
             return MakeBuild(own, GalaxyPosition(), hostile ? AddRemovePlanetModuleCommand::maxCount + 1 : 1, true);
         }},
        {"a place that is no number",
         [&](bool hostile) {
             // Starts from a place that is free and spoils just its x, so the honest command of
             // this row succeeds at such a place.
             GalaxyPosition place = FreePlace(own);
             if (hostile)
                 place.sectorPosition.x = notANumber;
             return MakeBuild(own, place, 1, false);
         }},
    };
    for (const Case& row : cases)
    {
        // Counts the modules of both planets, so a build that landed on the wrong planet would
        // show as well. The count grows by one with the honest command of a row, hence a fresh
        // reading each time.
        const int before = CountModules(own) + CountModules(foreign);
        RunAsGranted(row.make(true), 0);
        EXPECT_EQ(CountModules(own) + CountModules(foreign), before) << row.name;
        RunAsGranted(row.make(false), 0);
        EXPECT_EQ(CountModules(own) + CountModules(foreign), before + 1) << row.name << ", honestly";
    }
}

TEST_F(PlanetCommandsTest, ARemovalScuttlesOnlyTheSendersModulesAndNeedsNoPlanet)
{
    RunAsGranted(MakeBuild(ownPlanetId, GalaxyPosition(), 1, true), 0);
    RunAsGranted(MakeBuild(foreignPlanetId, GalaxyPosition(), 1, true), 1);
    GetGalaxy().FlushAddedEntities();
    Entity* own = PlanetOf(ownPlanetId).GetModules().GetAllModules().Front();
    Entity* foreign = PlanetOf(foreignPlanetId).GetModules().GetAllModules().Front();

    AddRemovePlanetModuleCommand removal;
    // The foreign module comes first, so refusing it must not keep the sender's own module, next
    // in the list, from being scuttled. The command is given no planet at all.
    removal.GetRemovals().PushBack(foreign->GetID());
    removal.GetRemovals().PushBack(own->GetID());
    RunAsGranted(removal, 0);
    EXPECT_TRUE(own->GetIScuttle()->IsScuttleActive());
    EXPECT_FALSE(foreign->GetIScuttle()->IsScuttleActive());
}

TEST_F(PlanetCommandsTest, TheRallyPointIsSetOnlyAtTheSendersPlanetAndOnlyAtAPlace)
{
    // The target may be another player's planet; it is the planet whose rally point changes that
    // must belong to the sender.
    const int target = foreignPlanetId;
    // The entity of a player has a valid id but no place in space, which sets it apart from an id
    // that finds nothing.
    const int playerEntity = GetPlayer(1).GetEntity().GetID();
    const Vector3 offset(800.0f, 0.0f, 300.0f);
    struct Case
    {
        const char* name;
        std::function<MoveToRallyPointCommand(bool hostile)> make;
    };
    // A null offset makes a command that names just a target, and a pointer makes one that carries
    // an offset from it as well.
    const auto rally = [](int planet, int to, const Vector3* at) {
        MoveToRallyPointCommand command;
        if (at)
            command.SetRallyPoint(planet, to, *at);
        else
            command.SetRallyTarget(planet, to);
        return command;
    };
    const Vector3 noNumber(notANumber, 0.0f, 0.0f);
    const Case cases[] = {
        {"a planet of another player's",
         [&](bool hostile) { return rally(hostile ? foreignPlanetId : ownPlanetId, ownPlanetId, nullptr); }},
        {"a planet identifier of nothing",
         [&](bool hostile) { return rally(hostile ? -7 : ownPlanetId, target, nullptr); }},
        {"an offset that is no number",
         [&](bool hostile) { return rally(ownPlanetId, target, hostile ? &noNumber : &offset); }},
        {"a target without a place",
         [&](bool hostile) { return rally(ownPlanetId, hostile ? playerEntity : target, nullptr); }},
    };
    for (const Case& row : cases)
    {
        // A target of -1 clears the rally point. Without this step the honest command of the
        // previous row would leave a target behind, and the hostile one could not be shown to do
        // nothing.
        RunAsGranted(rally(ownPlanetId, -1, nullptr), 0);
        ASSERT_EQ(PlanetOf(ownPlanetId).GetRallyTarget(), nullptr);
        RunAsGranted(row.make(true), 0);
        EXPECT_EQ(PlanetOf(ownPlanetId).GetRallyTarget(), nullptr) << row.name;
        // Looks at the other player's planet too, as the first row aims at it.
        EXPECT_EQ(PlanetOf(foreignPlanetId).GetRallyTarget(), nullptr) << row.name;
        RunAsGranted(row.make(false), 0);
        EXPECT_NE(PlanetOf(ownPlanetId).GetRallyTarget(), nullptr) << row.name << ", honestly";
    }

    // The table checked merely that a target was set; this run reads back the target, the use of
    // the offset and the offset itself.
    RunAsGranted(rally(ownPlanetId, target, &offset), 0);
    IPlanet& planet = PlanetOf(ownPlanetId);
    EXPECT_EQ(planet.GetRallyTarget(), GetGalaxy().FindEntityById(target));
    EXPECT_TRUE(planet.UsesRallyOffset());
    EXPECT_EQ(planet.GetRallyOffset(), offset);
}

} // namespace
} // namespace Velk
