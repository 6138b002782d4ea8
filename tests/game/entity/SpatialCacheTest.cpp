#include "engine/foundation/coordinates/GalaxyBasis.h"
#include "game/entity/Entity.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/ISpatial.h"
#include "tests/support/GalaxyTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

using SpatialCacheTest = GalaxyTest;

/// The cached place keeps what it held until a refresh or a spatial checksum renews it, and the classes whose sums
/// count their place renew it with every sum of theirs; the others leave it as it was.
TEST_F(SpatialCacheTest, AnEntitysSumRenewsTheCachedPlaceWhenItCountsIt)
{
    const struct
    {
        const char* definition;
        bool countsItsPlace;
    } cases[] = {
        {"CapitalShipTechCarrier", true},        {"FrigateTechScout", true}, {"PlanetTerran", true},
        {"ResourceAsteroidMetal", true},         {"Debris", true},           {"EntryVehicleTechColonize", true},
        {"PlanetModuleTechWeaponDefense", true}, {"StarYellow", false},      {"CannonShellTech", false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.definition);
        Entity& entity = Create(c.definition);
        ISpatial& spatial = *entity.GetISpatial();
        const GalaxyPosition before = spatial.RefreshCache();
        EXPECT_EQ(spatial.GetCachedRadius(), spatial.GetRadius());

        GalaxyPosition& position = entity.GetISpatialModification()->GetModifiableBasis().position;
        position = position.Add({1500.0f, -20.0f, 7.0f});
        EXPECT_EQ(spatial.GetCachedPosition(), before);

        entity.GetICheckSum()->GetCheckSum();
        EXPECT_EQ(spatial.GetCachedPosition() == position, c.countsItsPlace);
    }
}

TEST_F(SpatialCacheTest, ThePlaceCountsTwiceInTheSpatialSum)
{
    Entity& ship = Create("FrigateTechScout");
    ISpatial& spatial = *ship.GetISpatial();
    const std::uint32_t sum = spatial.GetCheckSum();

    // Moving by a whole sector changes only the sector index, so each count of the position adds the same step.
    GalaxyPosition& position = ship.GetISpatialModification()->GetModifiableBasis().position;
    const std::uint32_t placeTerm = CalculateCheckSumOfGalaxyPosition(position);
    ++position.sectorIndexX;
    const std::uint32_t step = CalculateCheckSumOfGalaxyPosition(position) - placeTerm;
    EXPECT_EQ(spatial.GetCheckSum() - sum, 2 * step);
}

} // namespace
} // namespace Velk
