/*
 * Runs a resource asteroid: it picks a mesh, places the extractor, works out the yield for a
 * player and describes the saved state. SetRates stores plain base values, and GetExtractionRate
 * applies speed, research, planet and allegiance anew on each call, so a change in any of them
 * shows at once. The refinery count is checked apart from reading, by CountsItsRefineries, against
 * a number that the caller supplies.
 */
#include "game/planets/resources/IResourceAsteroid.h"

#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "engine/foundation/coordinates/GalaxyPositionOffset.h"
#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/math/RandomStream.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/media/meshes/Mesh.h"
#include "game/abilities/buffs/IBuffContainer.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IChild.h"
#include "game/entity/IMesh.h"
#include "game/entity/ISpatial.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/planets/IPlanet.h"
#include "game/planets/records/PlanetBonusType.h"
#include "game/planets/resources/IResourceAsteroidDef.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"

#include <algorithm>

namespace Velk
{

IResourceAsteroid::IResourceAsteroid(Entity& owner, const IResourceAsteroidDef& definition, RandomStream& random)
    : owner(owner), definition(definition)
{
    const int meshCount = definition.meshNames.GetCount();
    // Spreads the random number over the meshes: with 4 meshes, 0.6 gives 2.4 and so index 2. The
    // minimum keeps a product that reaches the count within the list, and without meshes it yields
    // -1, which stands for no mesh.
    meshNameIndex = std::min(meshCount - 1, ToInt(double(random.GetFloat()) * meshCount));
}

void IResourceAsteroid::SetRates(float newExtractionRate, float newRefineryRate, int newMaxRefineryCount)
{
    extractionRate = newExtractionRate;
    refineryRate = newRefineryRate;
    maxRefineryCount = newMaxRefineryCount;
}

void IResourceAsteroid::SetExtractor(Entity& module)
{
    // The link is set before the checks below, so the extractor counts even when one of the two
    // has no position to work with.
    extractor = &module;

    const ISpatial* spatial = owner.GetISpatial();
    ISpatialModification* moved = module.GetISpatialModification();
    if (!spatial || !moved)
        return;

    const GalaxyBasis& basis = spatial->GetBasis();
    // Starts as a copy of the asteroid's own basis, which is what the module gets when the mesh
    // has no extractor point.
    GalaxyBasis placed = basis;
    if (const MeshPoint* point = FindExtractorMeshPoint())
    {
        // The point is given in the mesh's local space, so its offset is turned by the asteroid's
        // rotation before it moves the position.
        placed.position =
            basis.position.ApplyOffset(GalaxyPositionOffset(CoordinateSpace::Local, point->position), basis.rotation);
        Matrix33 rotation = point->orientation;
        // The order matters, as matrix products do not commute: the point's orientation is the
        // starting value and the asteroid's rotation is applied to it.
        rotation.MultiplyInPlace(basis.rotation);
        rotation.Orthonormalize();
        placed.rotation = rotation;
    }
    placed.rotation.Orthonormalize();
    moved->GetModifiableBasis() = placed;
}

const MeshPoint* IResourceAsteroid::FindExtractorMeshPoint() const
{
    const IMesh* mesh = owner.GetIMesh();
    const Mesh* loaded = mesh ? mesh->GetMesh() : nullptr;
    if (!loaded)
        return nullptr;
    // The first point with this name wins. Without a loaded mesh or such a point the result is
    // null, which SetExtractor takes as a normal case.
    for (const MeshPoint& point : loaded->GetPoints())
        if (point.dataString.View() == u"Extractor")
            return &point;
    return nullptr;
}

// Multiplies the base rate by one factor after another, in double until the return. On the
// player's own planet, a base rate of 2, a speed factor of 1.5, a bonus factor of 1.2 and an
// allegiance of 0.5 give 1.8.
float IResourceAsteroid::GetExtractionRate(Entity* player) const
{
    const GameplayConstantsSystem& constants = GameplayConstantsSystem::Get();
    const Galaxy* galaxy = owner.GetGalaxy();
    // An asteroid that is in no galaxy is rated at normal speed.
    const GameSpeed speed = galaxy ? galaxy->GetSetup().gameOptions.incomeSpeed : GameSpeed::Normal;
    const ResourceType resource = definition.resource;
    double rate = PercentModifierFactor(constants.incomeSpeedData[speed].incomeRateGameSpeedScalar) * extractionRate;

    // Research and focus count only for the player who owns the extractor. Anyone else, or a null
    // player, gets the rate without them.
    if (extractor && player && Velk::GetOwnerPlayer(extractor) == player)
    {
        const PlayerResearch& research = player->GetIPlayer()->GetResearch();
        using enum ResearchFloatModifierType;
        const double adjustment =
            resource == ResourceType::Metal     ? research.GetFloatModifier(ExtractionRateMetalAdjustment)
            : resource == ResourceType::Crystal ? research.GetFloatModifier(ExtractionRateCrystalAdjustment)
                                                : 0.0;
        const IChild* child = owner.GetIChild();
        const Entity* planet = child ? child->GetPlanet() : nullptr;
        const IPlanet* planetPart = planet ? const_cast<Entity*>(planet)->GetIPlanet() : nullptr;
        const double focus =
            planetPart ? planetPart->GetModules().GetResourceFocusScalar(player->GetIPlayer()->GetIndex()) : 0.0;
        // The focus part is added to the research adjustment before the factor is taken. An
        // adjustment of 0.1 and a focus modifier of 0.2 at a focus of 0.5 make one modifier of
        // 0.2.
        rate *= PercentModifierFactor(
            float(adjustment + double(research.GetFloatModifier(ExtractionRateFromResourceFocus)) * focus));
    }

    const IChild* child = owner.GetIChild();
    Entity* planet = child ? child->GetPlanet() : nullptr;
    const IPlanet* planetPart = planet ? planet->GetIPlanet() : nullptr;
    Entity* planetOwner = planet ? Velk::GetOwnerPlayer(planet) : nullptr;
    // The test for a planet owner is needed, because an unowned planet and a null player would
    // otherwise compare as equal.
    if (planetPart && planetOwner && planetOwner == player)
    {
        const PlanetBonusType bonus = resource == ResourceType::Metal     ? PlanetBonusType::MetalIncomePerc
                                      : resource == ResourceType::Crystal ? PlanetBonusType::CrystalIncomePerc
                                                                          : PlanetBonusType::Invalid;
        // A resource other than metal or crystal has no planet bonus, and its factor of 1 leaves
        // the rate as it is.
        const double bonusFactor = bonus == PlanetBonusType::Invalid
                                       ? 1.0
                                       : PercentModifierFactor(planetPart->GetBonuses().GetBonusValue(
                                             bonus, planetPart->GetArtifactLevelStage()));
        return float(rate * bonusFactor * planetPart->GetAllegiance());
    }
    // From here on the planet is not the player's, or there is none. An extractor that can be
    // captured keeps the full rate and does not depend on allegiance.
    const IBuffContainer* buffs = extractor ? extractor->GetIBuffContainer() : nullptr;
    if (buffs && buffs->GetBoolModifier(BuffEntityBoolModifierType::CanBeCaptured))
        return float(rate);
    // The last entry of the list takes the place of the planet's allegiance, so the list needs at
    // least one. An entry of 0.25 turns a rate of 2 into 0.5.
    return float(rate * constants.planetData.planetBaseAllegianceAtDistance.back());
}

EntityDefName IResourceAsteroid::GetExtractorDefName(Entity* player) const
{
    if (!player)
        return {};
    const PlanetModuleRoleType role = definition.resource == ResourceType::Metal ? PlanetModuleRoleType::MetalExtractor
                                      : definition.resource == ResourceType::Crystal
                                          ? PlanetModuleRoleType::CrystalExtractor
                                          : PlanetModuleRoleType::Invalid;
    if (role == PlanetModuleRoleType::Invalid)
        return {};
    const auto& modules = player->GetIPlayer()->GetRace().entities.planetModuleInfo.modulesByRole[role];
    // Where a race has several modules for the role, the first is used. An empty name means that
    // there is no extractor to build.
    return modules.IsEmpty() ? EntityDefName() : modules[0];
}

void IResourceAsteroid::DescribeState(Fields& fields)
{
    fields("extractor", ArchivableEntityPtr(extractor, EntityKinds::any));
    fields("extractionRate", extractionRate, amount);
    fields("refineryRate", refineryRate, amount);
    fields("maxRefineryCount", maxRefineryCount, notNegative);
    fields("refineryCount", refineryCount, notNegative);
    // The place is kept because a wrong count shows only later, in CountsItsRefineries, whose
    // report then refers back to it.
    if (fields.IsReading())
        refineryCountPlace = UIDMap::ReadPlace::Here();
    fields.Unsummed("meshNameIndex", meshNameIndex);
    // The index must fit the definition as it is now. With 4 meshes, 0 to 3 are kept and 4 becomes
    // -1. A saved -1 passes without a warning, since the constructor gives it when there are no
    // meshes.
    if (fields.IsReading() && (meshNameIndex < -1 || meshNameIndex >= definition.meshNames.GetCount()))
    {
        ReportWarning("A saved meshNameIndex of %d names no mesh of the asteroid and is read as -1.\n", meshNameIndex);
        fields.GetArchive().NoteUnkeptValue("meshNameIndex");
        meshNameIndex = -1;
    }
}

bool IResourceAsteroid::CountsItsRefineries(int listing) const
{
    // A count below the listing is accepted, and only a higher one is an error: with 3 refineries
    // listed, 2 and 3 pass while 4 is reported.
    if (refineryCount <= listing)
        return true;
    const UIDMap::PlaceOfReport place(refineryCountPlace);
    ReportError("refineryCount is %d, more than the %d refineries that list the asteroid's extractor\n", refineryCount,
                listing);
    return false;
}

} // namespace Velk
