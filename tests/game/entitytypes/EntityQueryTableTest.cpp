/*
 * Compares the interfaces that entity prototypes answer with a table written out by hand. Each row
 * joins a set shared by related classes with the answers of its own class. The table is first
 * tested by itself, without game data: set sizes, repeated entries, and coverage of interfaces and
 * types. The second test then loads the definitions, picks a manifest entry for each type that has
 * a registered class, and asks its prototype about every interface. It relies on the first for the
 * promise that a row can be found.
 */
#include "engine/foundation/records/Enum.h"
#include "game/entity/Entity.h"
#include "game/entity/EntityPool.h"
#include "game/entity/EntitySystem.h"
#include "tests/support/EngineTest.h"

#include <algorithm>
#include <set>
#include <vector>

// Every entity class that the game registers answers exactly the queries of its row of this table, and no other.

namespace Velk
{
namespace
{

using enum EntityInterface;

// Rows are filled by position, so the order of the fields is part of the table's format: both
// lists have the same type, and swapping them would compile without a warning from the type
// system.
struct QueryRow
{
    // Joins copies of the two lists, shared answers first, and leaves repeated entries in so that
    // IsWhole can detect them. For Frigate this gives 39 + 3 = 42 answers.
    std::vector<EntityInterface> GetAnswers() const
    {
        std::vector<EntityInterface> answers = sharedSet;
        answers.insert(answers.end(), ownAnswers.begin(), ownAnswers.end());
        return answers;
    }

    // Serves to label failures; rows are looked up by type.
    const char* className;
    EntityType type; ///< Invalid for the base of the module classes, which is no type of its own.
    std::vector<EntityInterface> sharedSet;
    // Holds what the class answers beyond the shared set. An entry that is already in the shared
    // set must not be listed again.
    std::vector<EntityInterface> ownAnswers;
};

/// Answered by both kinds of ship.
const std::vector<EntityInterface> shipSet = {IAbilityContainer,
                                              IAntiMatterPool,
                                              IArchive,
                                              IAttacker,
                                              IBombPlanet,
                                              IBuffContainer,
                                              IChild,
                                              ICheckSum,
                                              ICollidable,
                                              IDamage,
                                              IEmpireWindow,
                                              IFleetMember,
                                              IFormationMember,
                                              IHUD,
                                              IHyperspace,
                                              ILinearVelocity,
                                              IMainViewIcon,
                                              IMesh,
                                              IMissionRosterMember,
                                              IMove,
                                              IMovingSound,
                                              IOrbiter,
                                              IParent,
                                              IPing,
                                              IPlayerOwned,
                                              IRelease,
                                              IRender,
                                              IRigidBody,
                                              IScuttle,
                                              IShield,
                                              IShipPhysics,
                                              ISpatial,
                                              ISpatialModification,
                                              IStats,
                                              ISquadOwner,
                                              IUnitSound,
                                              IUserInterface,
                                              IOrder,
                                              IWeaponOwner};

/// Answered by every kind of planet module.
const std::vector<EntityInterface> moduleSet = {
    IAbilityContainer,    IAntiMatterPool, IArchive,      IBuffContainer,   IChild,  ICheckSum,
    ICollidable,          IDamage,         IEmpireWindow, IFormationMember, IHUD,    ILinearVelocity,
    IMainViewIcon,        IMesh,           IOrbiter,      IParent,          IPing,   IPlanetModule,
    IPlayerOwned,         IRelease,        IRender,       IScuttle,         IShield, ISpatial,
    ISpatialModification, IStats,          IUnitSound,    IUserInterface,   IOrder};

// The shared sets are copied into the rows while the table is built, so they have to be defined
// above it; objects in one source file are initialised in the order of their definitions. A new
// entity type needs a row here, and a new interface has to appear in at least one row, or IsWhole
// fails.
const std::vector<QueryRow> queryTable = {
    {"Ability", EntityType::Ability, {}, {IAbility, IArchive, ICheckSum, IHUD}},
    {"Buff", EntityType::Buff, {}, {IArchive, IBuff, ICheckSum}},
    {"CannonShell",
     EntityType::CannonShell,
     {},
     {IArchive, ICannonShell, IChild, ICheckSum, IEmpireWindow, IHUD, IMainViewIcon, IMesh, IPlayerOwned, IRender,
      ISpatial, ISpatialModification, IUserInterface}},
    {"CapitalShip", EntityType::CapitalShip, shipSet, {ICapitalShip, IExperience, IName}},
    {"Frigate", EntityType::Frigate, shipSet, {ICargoShip, IFrigate, IModuleConstructor}},
    {"Debris",
     EntityType::Debris,
     {},
     {IArchive, IChild, ICheckSum, IDebris, IMesh, IOrbiter, IPlayerOwned, IRender, ISpatial, ISpatialModification}},
    {"EmpireWindowNode",
     EntityType::EmpireWindowNode,
     {},
     {IArchive, IEmpireWindow, IEmpireWindowNode, IPipCloudContainer}},
    {"EntryVehicle",
     EntityType::EntryVehicle,
     {},
     {IArchive, IChild, ICheckSum, IEntryVehicle, ILinearVelocity, IMesh, IMove, IMovingSound, IRender, IRigidBody,
      IShipPhysics, ISpatial, ISpatialModification}},
    {"Fighter",
     EntityType::Fighter,
     {},
     {IArchive,
      IAttacker,
      IBuffContainer,
      IChild,
      ICheckSum,
      IDamage,
      IHUD,
      ILinearVelocity,
      IMesh,
      IMove,
      IMovingSound,
      IPlayerOwned,
      IRender,
      IRigidBody,
      IShipPhysics,
      ISpatial,
      ISpatialModification,
      IFighter,
      IUserInterface,
      IWeaponOwner}},
    {"Fleet",
     EntityType::Fleet,
     {},
     {IArchive, IEmpireWindow, IFleet, IMainViewIcon, IPipCloudContainer, IPlayerOwned}},
    {"Formation", EntityType::Formation, {}, {IArchive, IFormation}},
    {"Mission_AttackPlanet",
     EntityType::MissionAttackPlanet,
     {},
     {IArchive, ICheckSum, IMission, IMissionAttackPlanet}},
    {"Mission_Colonize", EntityType::MissionColonize, {}, {IArchive, ICheckSum, IMission, IMissionColonize}},
    {"Mission_Explore", EntityType::MissionExplore, {}, {IArchive, ICheckSum, IMission}},
    {"Mission_Raid", EntityType::MissionRaid, {}, {IArchive, ICheckSum, IMission, IMissionRaid}},
    {"PipCloud", EntityType::PipCloud, {}, {IArchive, IMainViewIcon, IPipCloud}},
    {"Planet",
     EntityType::Planet,
     {},
     {IAbilityContainer,
      IArchive,
      IBuffContainer,
      IChild,
      ICheckSum,
      ICollidable,
      IEmpireWindow,
      IGameEvent,
      IHUD,
      IMainViewIcon,
      IMesh,
      IMovingSound,
      IName,
      IOrbitBody,
      IParent,
      IPing,
      IPipCloudContainer,
      IPlanet,
      IPlayerOwned,
      IRelease,
      IRender,
      IScuttle,
      IShield,
      ISpatial,
      ISpatialModification,
      IUserInterface}},
    {"PlanetBonus", EntityType::PlanetBonus, {}, {IArchive, ICheckSum, IHUD, IPlanetBonus}},
    {"PlanetConnection", EntityType::PlanetConnection, {}, {IArchive, ICheckSum, IPlanetConnection}},
    {"PlanetModuleOrbit", EntityType::Invalid, moduleSet, {}},
    {"PlanetModuleOrbit_Standard", EntityType::PlanetModuleStandard, moduleSet, {}},
    {"PlanetModuleOrbit_HangarDefense", EntityType::PlanetModuleHangarDefense, moduleSet, {ISquadOwner}},
    {"PlanetModuleOrbit_ShipFactory", EntityType::PlanetModuleShipFactory, moduleSet, {IBuildEffectHolder}},
    {"PlanetModuleOrbit_TradePort", EntityType::PlanetModuleTradePort, moduleSet, {ITradePort}},
    {"PlanetModuleOrbit_Refinery", EntityType::PlanetModuleRefinery, moduleSet, {IRefinery}},
    {"PlanetModuleOrbit_WeaponDefense", EntityType::PlanetModuleWeaponDefense, moduleSet, {IAttacker, IWeaponOwner}},
    {"Player", EntityType::Player, {}, {IArchive, ICheckSum, IPlayer}},
    {"Quest", EntityType::Quest, {}, {IArchive, ICheckSum, IQuest, IRelease}},
    {"ResearchSubject", EntityType::ResearchSubject, {}, {IArchive, ICheckSum, IHUD, IPlayerOwned, IResearchSubject}},
    {"ResourceAsteroid",
     EntityType::ResourceAsteroid,
     {},
     {IArchive, IChild, ICheckSum, ICollidable, IEmpireWindow, IHUD, IMainViewIcon, IMesh, IPing, IPlayerOwned, IRender,
      IResourceAsteroid, ISpatial, ISpatialModification, IUserInterface}},
    {"Squad",
     EntityType::Squad,
     {},
     {IArchive, IAttacker, IChild, ICheckSum, IEmpireWindow, IHUD, IMainViewIcon, IMove, IParent, IPing, IPlayerOwned,
      IRender, IScuttle, ISpatial, IStats, ISquad, IUnitSound, IUserInterface, IOrder}},
    {"Star",
     EntityType::Star,
     {},
     {IAbilityContainer,
      IArchive,
      IBuffContainer,
      IChild,
      ICheckSum,
      ICollidable,
      IEmpireWindow,
      IGameEvent,
      IHUD,
      IMainViewIcon,
      IMesh,
      IName,
      IOrbitBody,
      IParent,
      IPing,
      IPipCloudContainer,
      IRender,
      ISpatial,
      ISpatialModification,
      IStar,
      IUserInterface}},
    {"Weapon", EntityType::Weapon, {}, {IArchive, ICheckSum, IWeapon}},
};

// Returns the first row with the given type, or null if there is none. The pointer leads into the
// constant table and stays valid for the whole run. Invalid is not a miss: it finds the row of
// PlanetModuleOrbit.
const QueryRow* FindRow(EntityType type)
{
    const auto row = std::ranges::find(queryTable, type, &QueryRow::type);
    return row != queryTable.end() ? &*row : nullptr;
}

bool Contains(const std::vector<EntityInterface>& answers, EntityInterface feature)
{
    return std::ranges::find(answers, feature) != answers.end();
}

// Needs no fixture, as it reads nothing but the constants above and the enums.
TEST(EntityQueryTable, IsWhole)
{
    // The sizes are fixed by hand, so an entry lost from or added to a shared set shows up here
    // before it spreads to every row that uses the set.
    EXPECT_EQ(shipSet.size(), 39u);
    EXPECT_EQ(moduleSet.size(), 29u);

    std::set<EntityInterface> answered;
    for (const QueryRow& row : queryTable)
    {
        const std::vector<EntityInterface> answers = row.GetAnswers();
        // A set drops repeats, so equal sizes mean that no query is listed twice. If Frigate also
        // named IShield among its own answers, there would be 43 entries but 42 distinct ones.
        EXPECT_EQ(std::set(answers.begin(), answers.end()).size(), answers.size()) << row.className;
        answered.insert(answers.begin(), answers.end());
    }
    // The set can hold no more than the distinct interfaces, so reaching the enum's count means
    // that none has been left out of the table.
    EXPECT_EQ(answered.size(), std::size_t(enumCount<EntityInterface>)) << "every query has a class that answers it";

    // Comparing two truth values tests both directions: a type without a row fails, and so does a
    // row for the one type that must have none.
    for (EntityType type : EnumValues<EntityType>())
        EXPECT_EQ(FindRow(type) != nullptr, type != EntityType::PlanetModuleUserAbilityModule) << EnumName(type);

    // The queries that a class carries the part of, but does not answer.
    EXPECT_FALSE(Contains(FindRow(EntityType::PipCloud)->GetAnswers(), ICheckSum));
    // Planet does answer IRelease, so a star row copied from the planet's would be caught here.
    EXPECT_FALSE(Contains(FindRow(EntityType::Star)->GetAnswers(), IRelease));
    // Vector equality includes order. With no answers of its own, the row has to return the shared
    // set unchanged.
    EXPECT_EQ(FindRow(EntityType::PlanetModuleStandard)->GetAnswers(), moduleSet);
}

// The name differs from that of the suite above because GoogleTest doesn't allow TEST and TEST_F,
// with their different fixture classes, in one suite.
class EntityQueryTableTest : public EngineTest
{
};

TEST_F(EntityQueryTableTest, EveryRegisteredClassAnswersExactlyItsRow)
{
    // The data has to be in place before the definitions are loaded, since the manifest searched
    // below is expected to hold them.
    CopyData("data");
    EntitySystem& system = EntitySystem::Get();
    system.LoadAllDefinitions();

    for (EntityType type : EnumValues<EntityType>())
    {
        // Types without a registered class are passed over before the search, which would
        // otherwise demand a definition for them.
        if (!EntityPool::Get().GetClass(type).IsSet())
            continue;

        // The first entry of a type stands for the type, as one prototype is enough to ask.
        // Entries with a null definition are stepped over before their type is read.
        const auto entry = std::ranges::find_if(system.GetManifest(), [&](const EntityManifest& entry) {
            return entry.definition && entry.definition->GetEntityType() == type;
        });
        // Both checks are fatal because the code below dereferences the iterator and then the
        // prototype.
        ASSERT_NE(entry, system.GetManifest().end()) << "data/ has no definition of " << EnumName(type);
        ASSERT_TRUE(entry->prototype) << EnumName(type);

        // Dereferenced without a test for null, on the strength of the rows that IsWhole requires.
        // Registering a class for PlanetModuleUserAbilityModule would call for a row first.
        const QueryRow& row = *FindRow(type);
        const std::vector<EntityInterface> answers = row.GetAnswers();
        // Runs over every interface and not just those in the row, so an extra answer fails as
        // surely as a missing one. For a frigate, 42 have to be true and all the rest false.
        for (EntityInterface feature : EnumValues<EntityInterface>())
            EXPECT_EQ(entry->prototype->Answers(feature), Contains(answers, feature))
                << row.className << " and " << EnumName(feature);
    }
}

} // namespace
} // namespace Velk
