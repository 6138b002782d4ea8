/*
 * Keeps a player's lists of what it owns, has detected and has travelled, and answers questions
 * about them. OnOwnerChanged and OnEntityDestroyed keep the lists in step: they file or remove the
 * entity by type, a module also by its role, then have the trade route and refineries worked out
 * again. Describe reads and writes the lists and remembers where some values were read. The checks
 * for a loaded state use those places to report a planet list, an owned list or a planet count
 * that disagrees with the entities themselves.
 */
#include "game/player/entities/PlayerEntities.h"

#include "engine/foundation/records/Fields.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IParent.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entity/UIDMap.h"
#include "game/entitytypes/modules/PlanetModuleOrbitDef.h"
#include "game/entitytypes/player/PlayerDef.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/galaxy/systems/SensorSystem.h"
#include "game/planets/IOrbitBody.h"
#include "game/planets/IPlanet.h"
#include "game/planets/modules/IPlanetModule.h"
#include "game/planets/modules/PlanetModules.h"
#include "game/planets/shipyard/PlanetCapitalShipManagement.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/rules/NameSystem.h"
#include "game/units/combat/IAttacker.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>
#include <cstddef>

namespace Velk
{
namespace
{

/// Where a load read the entity's owner, for a report about its owner's lists.
UIDMap::ReadPlace FindOwnerField(const Entity& entity)
{
    // With no UIDMap to ask, the place stays empty and a report simply names none.
    const UIDMap* load = UIDMap::Find();
    return load ? load->FindOwnerField(entity) : UIDMap::ReadPlace{};
}

PlanetModuleRoleType GetModuleRole(const Entity& module)
{
    // The cast is unchecked, so the entity must be a planet module; callers test its type first or
    // take it from a list of modules.
    return static_cast<const PlanetModuleOrbitDef&>(module.GetDefinition()).planetModule.roleType;
}

/// The body that the module stands in orbit of; null for one that is on no planet.
Entity* GetModulePlanet(Entity& module)
{
    IChild* child = module.GetIChild();
    return child ? child->GetParent() : nullptr;
}

/// The player that the entity names as its owner, which alone lists it; none for an owner beyond the players or one
/// that was never seated, which owns nothing. It is found in the galaxy's Player list, whose players a load has found
/// in their places, and which it checks the player system's table against only afterwards.
Entity* OwnerOf(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    const Galaxy* galaxy = entity.GetGalaxy();
    if (!owned || !galaxy)
        return nullptr;
    // Counts down through the list: for owner 2 the third player is reached at 0. A negative owner
    // never reaches 0 and gets null. The player found must also carry that index itself.
    const int owner = owned->GetPlayerIndex();
    int place = owner;
    for (Entity* player : galaxy->GetEntities(EntityType::Player))
        if (place-- == 0)
            return player->GetIPlayer()->GetIndex() == owner ? player : nullptr;
    return nullptr;
}

template<EntityType type>
bool IsOfType(Entity& entity)
{
    return entity.GetEntityType() == type;
}

bool IsPlanetModule(Entity& entity)
{
    return IsPlanetModuleType(entity.GetEntityType());
}

template<PlanetModuleRoleType... roles>
bool IsModuleOfRole(Entity& entity)
{
    // The type test must come first, because reading the role casts the definition to a module's.
    return IsPlanetModule(entity) && ((GetModuleRole(entity) == roles) || ...);
}

/// A player's lists hold what it owns, each once: an owner's change and an entity's end take the entity out of its
/// owner's lists alone, so a list that held it twice, or that held another's, would keep it once it is gone.
constexpr EntityKind OwnedKind(const char* name, bool (*accepts)(Entity&))
{
    return {.name = name, .accepts = accepts, .listerOf = &OwnerOf};
}

constexpr EntityKind ownedFleet = OwnedKind("fleet", &IsOfType<EntityType::Fleet>);
constexpr EntityKind ownedPlanet = OwnedKind("planet", &IsOfType<EntityType::Planet>);
constexpr EntityKind ownedFrigate = OwnedKind("frigate", &IsOfType<EntityType::Frigate>);
constexpr EntityKind ownedCapitalShip = OwnedKind("capital ship", &IsOfType<EntityType::CapitalShip>);
constexpr EntityKind ownedModule = OwnedKind("planet module", &IsPlanetModule);
constexpr EntityKind ownedExtractor =
    OwnedKind("resource extractor",
              &IsModuleOfRole<PlanetModuleRoleType::MetalExtractor, PlanetModuleRoleType::CrystalExtractor>);
constexpr EntityKind ownedTradePort = OwnedKind("trade port", &IsModuleOfRole<PlanetModuleRoleType::TradePort>);
constexpr EntityKind ownedRefinery = OwnedKind("refinery", &IsModuleOfRole<PlanetModuleRoleType::Refinery>);

/// Where the element that names the identifier was read, of those that name it the one after so many; nowhere for
/// none.
UIDMap::ReadPlace FindPlaceOfElement(const DynamicVector<UIDMap::IdentifiedPlace>& places, int id,
                                     std::ptrdiff_t namedBefore)
{
    // The countdown runs only on elements whose identifier matches. For identifier 7 with one
    // named before, the first 7 is passed over and the second gives the place.
    for (const UIDMap::IdentifiedPlace& element : places)
        if (element.id == id && namedBefore-- == 0)
            return element.place;
    return {};
}

} // namespace

// Empties the lists in the reverse of the order in which Describe names them. Unlike
// LetGoOfAllEntities it does not ask for trade and refineries to be worked out again.
PlayerEntities::~PlayerEntities()
{
    for (EntityList* list :
         {&phaseGateEndPoints, &detectedShips, &detectedOrbitBodies, &travelledWormHoleConnections, &ownedRefineries,
          &ownedTradePorts, &ownedResourceExtractors, &ownedPlanetModules, &ownedCapitalShips, &ownedFrigates,
          &ownedRefineryPlanets, &ownedTradePortPlanets, &ownedResourceExtractorPlanets, &ownedPlanets, &ownedFleets})
        list->Clear();
}

void PlayerEntities::Describe(Fields& fields)
{
    fields("homePlanet", ArchivableEntityPtr(homePlanet, EntityKinds::planet));
    fields("ownedFleets", ArchivableEntityPtrList(ownedFleets, ownedFleet));
    fields("ownedPlanets", ArchivableEntityPtrList(ownedPlanets, ownedPlanet));
    // Reads or writes one list of planets and, on a load, keeps where each element was read, so
    // that ListsOnlyThePlanetsOfItsModules can point its report at the element.
    const auto describePlanetsOfKind = [&](Label label, EntityList& planets,
                                           DynamicVector<UIDMap::IdentifiedPlace>& places) {
        const UIDMap* load = fields.IsReading() ? UIDMap::Find() : nullptr;
        // The count before the list is read marks where its elements begin: with 12 fixups already
        // there, the places from 12 on belong to this list. Nothing else may be read between this
        // and GetPlacesFrom.
        const int firstElement = load ? load->GetFixupCount() : 0;
        fields(label, ArchivableEntityPtrList(planets, EntityKinds::planet));
        // When the fields are not being read, the places from the last load are left alone.
        if (load)
            places = load->GetPlacesFrom(firstElement);
    };
    describePlanetsOfKind("ownedResourceExtractorPlanets", ownedResourceExtractorPlanets, extractorPlanetsPlaces);
    describePlanetsOfKind("ownedTradePortPlanets", ownedTradePortPlanets, tradePortPlanetsPlaces);
    describePlanetsOfKind("ownedRefineryPlanets", ownedRefineryPlanets, refineryPlanetsPlaces);
    fields("ownedFrigates", ArchivableEntityPtrList(ownedFrigates, ownedFrigate));
    fields("ownedCapitalShips", ArchivableEntityPtrList(ownedCapitalShips, ownedCapitalShip));
    fields("ownedPlanetModules", ArchivableEntityPtrList(ownedPlanetModules, ownedModule));
    fields("ownedResourceExtractors", ArchivableEntityPtrList(ownedResourceExtractors, ownedExtractor));
    fields("ownedTradePorts", ArchivableEntityPtrList(ownedTradePorts, ownedTradePort));
    fields("ownedRefineries", ArchivableEntityPtrList(ownedRefineries, ownedRefinery));
    fields("travelledWormHoleConnections",
           ArchivableEntityPtrList(travelledWormHoleConnections, EntityKinds::planetConnection));
    fields("detectedOrbitBodies", ArchivableEntityPtrList(detectedOrbitBodies, EntityKinds::orbitBody));
    fields("detectedShips", ArchivableEntityPtrList(detectedShips, EntityKinds::spatial));
    fields("phaseGateEndPoints", ArchivableEntityPtrList(phaseGateEndPoints, EntityKinds::orbitBody));
    fields("capitalShipNameIndex", capitalShipNameIndex);
    fields("maxOwnedPlanetsCount", maxOwnedPlanetsCount, notNegative);
    // Must follow the field directly, as the place is taken from where the reading stands now.
    if (fields.IsReading())
        maxOwnedPlanetsPlace = UIDMap::ReadPlace::Here();
    fields("hasTravelledStarLane", hasTravelledStarLane);
}

std::uint32_t PlayerEntities::GetCheckSum()
{
    return CalculateCheckSumOfRecord(*this);
}

bool PlayerEntities::IsThisPlayer(int playerIndex) const
{
    // A player that has no index yet owns nothing, not what nobody owns.
    return playerIndex != IPlayer::noIndex && playerIndex == owner.GetIPlayer()->GetIndex();
}

bool PlayerEntities::IsOwnedByThisPlayer(Entity& entity) const
{
    IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned && IsThisPlayer(owned->GetPlayerIndex());
}

// The entity must already name its new owner, since the old one is known here only by the index
// passed in. Both the old and the new owner can run this: one removes, the other adds, and any
// other player does nothing.
void PlayerEntities::OnOwnerChanged(Entity& entity, int previousOwnerIndex)
{
    const bool wasOwned = IsThisPlayer(previousOwnerIndex);
    // Removal comes before adding, so an entity whose owner stays the same ends up listed once and
    // not twice.
    if (wasOwned)
        RemoveOwned(entity);
    const bool isOwned = IsOwnedByThisPlayer(entity);
    if (isOwned)
        AddOwned(entity);
    // Waits until both lists are settled, because the trade route is searched over the planets
    // listed at that moment.
    if (wasOwned || isOwned)
        RecalculateTradeAndRefineries();
}

void PlayerEntities::RecalculateTradeAndRefineries()
{
    IPlayer& player = *owner.GetIPlayer();
    player.GetTradeNetwork().RecalculateLongestPath();
    player.GetEconomy().RecalculateRefineryAsteroids();
}

// Detected bodies, detected ships and travelled connections may belong to anyone, so they are
// taken out without asking for the owner. The owned lists come last and need the entity to still
// name this player as its owner.
void PlayerEntities::OnEntityDestroyed(Entity& entity)
{
    if (entity.GetIOrbitBody())
        detectedOrbitBodies.Remove(&entity);
    if (entity.GetIHyperspace())
        detectedShips.Remove(&entity);
    if (entity.GetIPlanetConnection())
        travelledWormHoleConnections.Remove(&entity);
    if (homePlanet == &entity)
        homePlanet = nullptr;
    if (entity.GetEntityType() == EntityType::Planet)
    {
        // Its modules may leave after it, when they no longer know where they stood.
        for (EntityList* planets : {&ownedResourceExtractorPlanets, &ownedTradePortPlanets, &ownedRefineryPlanets})
            planets->Remove(&entity);
    }

    if (IsOwnedByThisPlayer(entity))
    {
        RemoveOwned(entity);
        RecalculateTradeAndRefineries();
    }
}

// Tells from the entity alone whether a player could have it in a list or as its home; it does not
// look into the lists. Its cases mirror those of OnEntityDestroyed, so a new kind of entry there
// needs its case here too.
bool PlayerEntities::MayHold(Entity& entity)
{
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return entity.GetIOrbitBody() || entity.GetIHyperspace() || entity.GetIPlanetConnection() ||
           entity.GetEntityType() == EntityType::Planet || (owned && owned->GetPlayerIndex() != IPlayer::noIndex);
}

// Drops everything at once in place of one OnEntityDestroyed for each entity, so trade and
// refineries are worked out a single time, after the lists are empty.
void PlayerEntities::LetGoOfAllEntities()
{
    for (EntityList* list :
         {&detectedShips, &detectedOrbitBodies, &travelledWormHoleConnections, &ownedRefineries, &ownedTradePorts,
          &ownedResourceExtractors, &ownedPlanetModules, &ownedCapitalShips, &ownedFrigates, &ownedRefineryPlanets,
          &ownedTradePortPlanets, &ownedResourceExtractorPlanets, &ownedPlanets, &ownedFleets})
        list->Clear();
    homePlanet = nullptr;
    RecalculateTradeAndRefineries();
}

void PlayerEntities::RemoveOwned(Entity& entity)
{
    switch (entity.GetEntityType())
    {
    case EntityType::CapitalShip:
        ownedCapitalShips.Remove(&entity);
        return;
    case EntityType::Frigate:
        ownedFrigates.Remove(&entity);
        return;
    case EntityType::Planet:
        ownedPlanets.Remove(&entity);
        return;
    case EntityType::Fleet:
        ownedFleets.Remove(&entity);
        return;
    default:
        // Several entity types are planet modules, so they are tested by a function rather than
        // named as cases.
        if (IsPlanetModuleType(entity.GetEntityType()))
            RemoveModule(entity);
        return;
    }
}

void PlayerEntities::AddOwned(Entity& entity)
{
    switch (entity.GetEntityType())
    {
    case EntityType::CapitalShip:
        ownedCapitalShips.PushBack(&entity);
        return;
    case EntityType::Frigate:
        ownedFrigates.PushBack(&entity);
        return;
    case EntityType::Planet:
        ownedPlanets.PushBack(&entity);
        // The peak only rises: a player that goes from 5 planets to 3 and back to 4 keeps 5.
        // KeepsTheMostPlanetsItHasOwned relies on this.
        maxOwnedPlanetsCount = std::max(maxOwnedPlanetsCount, ownedPlanets.GetCount());
        return;
    case EntityType::Fleet:
        ownedFleets.PushBack(&entity);
        return;
    default:
        if (IsPlanetModuleType(entity.GetEntityType()))
            AddModule(entity);
        return;
    }
}

// Gives the list of a module's kind and the list of planets where that kind stands, always as a
// pair. Both extractor roles share one pair. A role without lists gives null pointers, which
// callers must test before use.
PlayerEntities::ModuleKindLists PlayerEntities::FindModuleKindLists(Entity& module)
{
    switch (GetModuleRole(module))
    {
    case PlanetModuleRoleType::MetalExtractor:
    case PlanetModuleRoleType::CrystalExtractor:
        return {&ownedResourceExtractors, &ownedResourceExtractorPlanets};
    case PlanetModuleRoleType::TradePort:
        return {&ownedTradePorts, &ownedTradePortPlanets};
    case PlanetModuleRoleType::Refinery:
        return {&ownedRefineries, &ownedRefineryPlanets};
    default:
        return {};
    }
}

// Checks both directions for each kind: a listed planet must appear once and hold a module of the
// kind, and a module's planet must be listed. The first mismatch is reported and ends the check.
bool PlayerEntities::ListsOnlyThePlanetsOfItsModules() const
{
    // The trade and the refineries are worked out from these lists, and a module that leaves takes its planet out
    // of them only where no other of its kind stands there.
    struct KindLists
    {
        const char* label;
        const char* moduleName;
        const EntityList& planets;
        const EntityList& modules;
        const DynamicVector<UIDMap::IdentifiedPlace>& places;
    };
    const KindLists kinds[] = {
        {"ownedResourceExtractorPlanets", "resource extractor", ownedResourceExtractorPlanets, ownedResourceExtractors,
         extractorPlanetsPlaces},
        {"ownedTradePortPlanets", "trade port", ownedTradePortPlanets, ownedTradePorts, tradePortPlanetsPlaces},
        {"ownedRefineryPlanets", "refinery", ownedRefineryPlanets, ownedRefineries, refineryPlanetsPlaces},
    };
    for (const KindLists& kind : kinds)
    {
        for (auto planet = kind.planets.begin(); planet != kind.planets.end(); ++planet)
        {
            // Looks only at the elements before this one, so the first mention passes and the
            // repeat is caught. In A, B, A the third element counts 1, which also tells
            // FindPlaceOfElement to take the second A.
            const auto timesListedBefore = std::count(kind.planets.begin(), planet, *planet);
            const bool holdsAModule = std::any_of(kind.modules.begin(), kind.modules.end(),
                                                  [&](Entity* module) { return GetModulePlanet(*module) == *planet; });
            if (timesListedBefore > 0 || !holdsAModule)
            {
                const UIDMap::PlaceOfReport place(
                    FindPlaceOfElement(kind.places, (*planet)->GetID(), timesListedBefore));
                // The text for a repeated planet has no room for the module's name, which is
                // passed as the last argument all the same.
                ReportError(timesListedBefore > 0
                                ? "Entity Ref %d of \"%s\" names a planet that is listed twice\n"
                                : "Entity Ref %d of \"%s\" names a planet where its player owns no %s\n",
                            (*planet)->GetID(), kind.label, kind.moduleName);
                return false;
            }
        }
        for (Entity* module : kind.modules)
        {
            Entity* planet = GetModulePlanet(*module);
            // A module that stands on no planet has none to list, so it is no mismatch.
            if (!planet || kind.planets.Contains(planet))
                continue;
            // The planet is missing from the list, so there is no element to point at; the report
            // uses the place of the module's owner instead.
            const UIDMap::PlaceOfReport place(FindOwnerField(*module));
            ReportError("\"%s\" lacks the planet %d, where the player's %s %d stands\n", kind.label, planet->GetID(),
                        kind.moduleName, module->GetID());
            return false;
        }
    }
    return true;
}

// Must accept each type that AddOwned files: ReportUnlisted skips the types refused here and would
// not find their entities.
bool PlayerEntities::KeepsListsOf(EntityType type)
{
    switch (type)
    {
    case EntityType::Fleet:
    case EntityType::Planet:
    case EntityType::Frigate:
    case EntityType::CapitalShip:
        return true;
    default:
        return IsPlanetModuleType(type);
    }
}

// Adds to the counts passed in, which the caller has to start at 0, and does not look at the
// owner. A trade port raises two of them, PlanetModules and TradePorts, as it stands in two lists.
void PlayerEntities::CountOwned(Entity& entity, OwnedCounts& counts)
{
    // As AddOwned and FindModuleKindLists file the entity.
    using enum OwnedList;
    switch (entity.GetEntityType())
    {
    case EntityType::Fleet:
        ++counts[Fleets];
        return;
    case EntityType::Planet:
        ++counts[Planets];
        return;
    case EntityType::Frigate:
        ++counts[Frigates];
        return;
    case EntityType::CapitalShip:
        ++counts[CapitalShips];
        return;
    default:
        break;
    }
    // A type that is neither a case above nor a module has no list and is not counted.
    if (!IsPlanetModule(entity))
        return;
    ++counts[PlanetModules];
    switch (GetModuleRole(entity))
    {
    case PlanetModuleRoleType::MetalExtractor:
    case PlanetModuleRoleType::CrystalExtractor:
        ++counts[ResourceExtractors];
        return;
    case PlanetModuleRoleType::TradePort:
        ++counts[TradePorts];
        return;
    case PlanetModuleRoleType::Refinery:
        ++counts[Refineries];
        return;
    default:
        return;
    }
}

const EntityList& PlayerEntities::GetOwnedList(OwnedList list) const
{
    using enum OwnedList;
    switch (list)
    {
    case Fleets:
        return ownedFleets;
    case Planets:
        return ownedPlanets;
    case Frigates:
        return ownedFrigates;
    case CapitalShips:
        return ownedCapitalShips;
    case PlanetModules:
        return ownedPlanetModules;
    case ResourceExtractors:
        return ownedResourceExtractors;
    case TradePorts:
        return ownedTradePorts;
    // Stands for Refineries; a value added to OwnedList without a case would land here as well.
    default:
        return ownedRefineries;
    }
}

// The counts must cover just what this player owns. Comparing sizes is enough as long as each list
// holds only the player's own entities and each once, which OwnedKind asks of the lists: 3 listed
// against 4 counted then means that one is absent.
bool PlayerEntities::ListsAllThatItOwns(const OwnedCounts& counts) const
{
    // A list that lacks what its player owns keeps it when it leaves the player, and the player's trade, economy and
    // computer player never see it.
    for (OwnedList list : EnumValues<OwnedList>())
        if (GetOwnedList(list).GetCount() != counts[list])
        {
            ReportUnlisted(list);
            return false;
        }
    return true;
}

// The peak can be neither below what the player owns now nor above the planets that exist. With 4
// owned in a galaxy of 20, any value from 4 to 20 passes, while 3 and 21 are reported.
bool PlayerEntities::KeepsTheMostPlanetsItHasOwned() const
{
    // It decides when a computer player is past its opening.
    const int owned = ownedPlanets.GetCount();
    const int planets = owner.GetGalaxy()->GetEntities(EntityType::Planet).GetCount();
    if (maxOwnedPlanetsCount >= owned && maxOwnedPlanetsCount <= planets)
        return true;
    const UIDMap::PlaceOfReport place(maxOwnedPlanetsPlace);
    ReportError("maxOwnedPlanetsCount is %d, where the player owns %d planets of the galaxy's %d\n",
                maxOwnedPlanetsCount, owned, planets);
    return false;
}

// The counts show only that something is absent, so this searches the galaxy for the first entity
// that belongs in the list and is not there. It reports that one and stops.
void PlayerEntities::ReportUnlisted(OwnedList list) const
{
    // The labels stand in the order of OwnedList's values, and they must match the names that
    // Describe gives the lists.
    constexpr EnumArray<OwnedList, const char*> labels = {
        {"ownedFleets", "ownedPlanets", "ownedFrigates", "ownedCapitalShips", "ownedPlanetModules",
         "ownedResourceExtractors", "ownedTradePorts", "ownedRefineries"}};
    const EntityList& listed = GetOwnedList(list);
    const auto isUnlisted = [&](Entity* entity) {
        // Counting a single entity from 0 shows whether it belongs in the list, by the same rules
        // that made the counts.
        OwnedCounts kinds = {};
        CountOwned(*entity, kinds);
        return kinds[list] > 0 && IsOwnedByThisPlayer(*entity) && !listed.Contains(entity);
    };
    for (EntityType type : EnumValues<EntityType>())
    {
        if (!KeepsListsOf(type))
            continue;
        const EntityList& entities = owner.GetGalaxy()->GetEntities(type);
        if (const auto unlisted = std::ranges::find_if(entities, isUnlisted); unlisted != entities.end())
        {
            const UIDMap::PlaceOfReport place(FindOwnerField(**unlisted));
            ReportError("Entity %d has the playerIndex %d, whose player does not list it in \"%s\"\n",
                        (*unlisted)->GetID(), owner.GetIPlayer()->GetIndex(), labels[list]);
            return;
        }
    }
}

// Counts living modules of the role; with onlyWorking they must also be in the Working state.
int PlayerEntities::CountPlanetModulesOfType(PlanetModuleRoleType role, bool onlyWorking) const
{
    int count = 0;
    for (Entity* module : ownedPlanetModules)
    {
        const IDamage* damage = module->GetIDamage();
        // A module without IDamage cannot be dead and is counted.
        if (GetModuleRole(*module) != role || (damage && damage->IsDead()))
            continue;
        const IPlanetModule* part = module->GetIPlanetModule();
        if (!onlyWorking || (part && part->GetFunctionalState() == IPlanetModule::FunctionalState::Working))
            ++count;
    }
    return count;
}

// Takes the module out of the full list, then out of the list of its kind, and drops its planet
// from that kind's planets when the last such module there is gone.
void PlayerEntities::RemoveModule(Entity& module)
{
    // The module leaves the list before the research is refreshed, so that the refresh finds the
    // list without it.
    ownedPlanetModules.Remove(&module);
    // The research that the modules open need not be worked out again while the galaxy ends.
    if (const Galaxy* galaxy = owner.GetGalaxy(); !galaxy || !galaxy->IsEnding())
        owner.GetIPlayer()->GetResearch().RefreshFieldInfos();
    const ModuleKindLists kind = FindModuleKindLists(module);
    if (!kind.modules)
        return;

    // Has to come before the search below, which would otherwise find the leaving module itself
    // and keep the planet listed.
    kind.modules->Remove(&module);
    Entity* planet = GetModulePlanet(module);
    // With two trade ports at a planet, the loss of the first keeps the planet listed and the loss
    // of the second removes it.
    const bool planetKeepsOne = std::any_of(kind.modules->begin(), kind.modules->end(),
                                            [&](Entity* other) { return GetModulePlanet(*other) == planet; });
    if (!planetKeepsOne)
        kind.planets->Remove(planet);
}

// The counterpart of RemoveModule, with the list again changed before the research is refreshed.
// The module should already stand at its planet, because the planet is looked up here and not
// later.
void PlayerEntities::AddModule(Entity& module)
{
    ownedPlanetModules.PushBack(&module);
    owner.GetIPlayer()->GetResearch().RefreshFieldInfos();
    const ModuleKindLists kind = FindModuleKindLists(module);
    if (!kind.modules)
        return;

    kind.modules->PushBack(&module);
    // A second module of the kind at the same planet adds no second entry. CollectExtractionRates
    // goes by planet and would count a repeated one twice.
    if (Entity* planet = GetModulePlanet(module))
        kind.planets->PushBackUnique(planet);
}

// Stores the new home, tells the listener if the viewer hears this player's events, then renews
// the distance of each owned planet. A null home is not announced, but the distances are still
// worked out from it.
void PlayerEntities::SetHomePlanet(Entity* planet)
{
    homePlanet = planet;
    Galaxy* galaxy = owner.GetGalaxy();
    const int ownerIndex = owner.GetIPlayer()->GetIndex();
    if (planet && galaxy && galaxy->GetViewer().HearsEventsOf(ownerIndex))
        galaxy->GetPlayerSystem().GetListener().OnHomePlanetChanged(ownerIndex, *planet);

    // A planet's allegiance follows its jumps from its owner's home, which every owned planet measures anew.
    for (Entity* owned : ownedPlanets)
        if (IPlanet* part = owned->GetIPlanet())
            part->SetHomePlanetDistance(part->CalcJumpDistance(homePlanet, ownerIndex, *owned));
}

// Three ways to be detected, tried in order: an orbit body by the time of its last detection,
// something at an orbit body by whether that body is detected, and a ship elsewhere by ownership
// or the list of detected ships.
bool PlayerEntities::IsEntityDetected(Entity& entity) const
{
    const int playerIndex = owner.GetIPlayer()->GetIndex();
    if (const IOrbitBody* body = entity.GetIOrbitBody())
    {
        const PlayerOrbitBodyInfo* info = body->GetPlayerInfo(playerIndex);
        const Galaxy* galaxy = entity.GetGalaxy();
        // The body counts as detected only if the latest sensor update saw it. Last seen in frame
        // 900, it is detected while 900 is the latest update and no longer once an update in frame
        // 930 has missed it.
        return info && galaxy && info->sensorSystemLastDetectedFrame == galaxy->GetSensorSystem().GetLastUpdateFrame();
    }
    // At an orbit body the body alone decides, even for the player's own entities; the ship tests
    // below are for what is at none.
    if (const IChild* child = entity.GetIChild())
        if (Entity* body = child->GetOrbitBody())
            return detectedOrbitBodies.Contains(body);
    if (!IsSensorShip(entity))
        return false;
    return IsOwnedByThisPlayer(entity) || detectedShips.Contains(&entity);
}

bool PlayerEntities::HasTravelledWormHoleConnection(Entity* connection) const
{
    // The connection's kind is checked before the list is searched, and null gives false.
    return connection && connection->GetIPlanetConnection() && travelledWormHoleConnections.Contains(connection);
}

// Hands out the race's names in turn and moves the index on with each call, so asking twice gives
// two names. Returns -1, with the index unchanged, when there is no name to give.
int PlayerEntities::GetNextCapitalShipNameId()
{
    const IPlayerDef& race = owner.GetIPlayer()->GetRace();
    const NameSystem::NameStringIndices names = NameSystem::Get().GetNames(race.capitalShipNameType);
    // An empty list would make the remainder below divide by 0, and a negative index would give a
    // negative place.
    if (names.IsEmpty() || capitalShipNameIndex < 0)
        return -1;

    // The index keeps growing and wraps only here: with 5 names, index 7 gives the name at place
    // 2.
    const int name = names[capitalShipNameIndex % names.GetCount()];
    ++capitalShipNameIndex;
    return name;
}

// Appends to the list passed in without clearing it, so a caller can gather several roles in one
// list.
void PlayerEntities::CollectOwnedFrigatesOfType(EntityList& out, FrigateRoleType role) const
{
    for (Entity* frigate : ownedFrigates)
        if (static_cast<const FrigateDef&>(frigate->GetDefinition()).frigate.roleType == role)
            out.PushBack(frigate);
}

void PlayerEntities::CollectCombatRelevantFrigates(EntityList& out) const
{
    for (Entity* frigate : ownedFrigates)
        if (IsEntityCombatRelevant(*frigate))
            out.PushBack(frigate);
}

// Looks at the requests in the queues of the owned planets; ships already built are not part of
// the count.
int PlayerEntities::CountQueuedCapitalShips() const
{
    int count = 0;
    for (Entity* planet : ownedPlanets)
        for (const auto& request : planet->GetIPlanet()->GetShipManagement().GetShipRequests())
            count += request.IsCapitalShip() ? 1 : 0;
    return count;
}

int PlayerEntities::CountQueuedFrigatesOfGroup(FrigateRoleType role) const
{
    // A role covers several frigate definitions of the player's race, and the requests for each of
    // them are added up over all owned planets.
    const PlayerDefEntities::Page& group = owner.GetIPlayer()->GetRace().entities.frigateInfo.frigatesByRole[role];
    int count = 0;
    for (Entity* planet : ownedPlanets)
        for (const EntityDefName& name : group)
            count += planet->GetIPlanet()->GetShipManagement().CountFrigateRequests(name, false);
    return count;
}

int PlayerEntities::CountWorkingPlanetModulesOfDef(const EntityDef& definition) const
{
    return int(std::ranges::count_if(ownedPlanetModules, [&](Entity* module) {
        const IPlanetModule* part = module->GetIPlanetModule();
        // Definitions are compared by address, so the module must use the very object passed in,
        // not one with equal contents.
        return &module->GetDefinition() == &definition && !IsEntityDead(*module) && part &&
               part->GetFunctionalState() == IPlanetModule::FunctionalState::Working;
    }));
}

// Counts planets, not ports: one with three living trade ports adds 1. It asks each owned planet
// for its own modules instead of using ownedTradePorts, and a port need not be working to count.
int PlayerEntities::CountPlanetsWithTradePort() const
{
    return int(std::ranges::count_if(ownedPlanets, [](Entity* planet) {
        const EntityList& modules = planet->GetIPlanet()->GetModules().GetModulesOwnedByPlanet();
        return std::ranges::any_of(modules, [](Entity* module) {
            return GetModuleRole(*module) == PlanetModuleRoleType::TradePort && !IsEntityDead(*module);
        });
    }));
}

} // namespace Velk
