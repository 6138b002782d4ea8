/*
 * Gives a capital ship its state walk, sync dump, level-based strengths and death handling. Most
 * strengths are looked up by experience level in the definition's tables, so they follow the
 * ship's level without a stored copy here. On death the kill is credited, the heard players are
 * told of the loss, and only then does the death itself begin. The notice differs for the owner
 * and for players at peace with the owner.
 */
#include "game/entitytypes/ships/CapitalShip.h"

#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/ai/diplomacy/PlayerDiplomacyAI.h"
#include "game/galaxy/Galaxy.h"
#include "game/planets/PlanetNotices.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/CombatPlayers.h"

namespace Velk
{
namespace
{

// Capacity of the headline and of the details, which are formatted into separate buffers.
constexpr int lossTextCapacity = 256;

} // namespace

// The definition is kept by reference and read by the getters throughout the ship's life, so it
// must outlive the ship.
CapitalShip::CapitalShip(const CapitalShipDef& definition)
    : Ship(definition, definition.weaponOwner), ICapitalShip(AsEntity(), definition.capitalShip), IName(AsEntity()),
      definition(definition)
{}

void CapitalShip::DescribeState(Fields& fields)
{
    fields("Basis", basis);
    IAbilityContainer::DescribeState(fields);
    IAntiMatterPool::DescribeState(fields);
    IAttacker::DescribeState(fields);
    IBombPlanet::DescribeState(fields);
    IBuffContainer::DescribeState(fields);
    ICapitalShip::DescribeState(fields);
    IChild::DescribeState(fields);
    SumParent(fields);
    IDamage::DescribeState(fields);
    DescribeFold(fields);
    IFleetMember::DescribeState(fields);
    IFormationMember::DescribeState(fields);
    IHyperspace::DescribeState(fields);
    IMissionRosterMember::DescribeState(fields);
    IMove::DescribeState(fields);
    IName::DescribeState(fields);
    IOrbiter::DescribeState(fields);
    IOrder::DescribeState(fields);
    IParent::DescribeState(fields);
    IPlayerOwned::DescribeState(fields);
    IRigidBody::DescribeState(fields);
    IScuttle::DescribeState(fields);
    IShipPhysics::DescribeState(fields);
    // The spatial part adds only its checksum, and only while summing; on any other walk this step
    // is skipped.
    if (fields.IsSumming())
        fields.SumOnly(ISpatial::GetCheckSum());
    IStats::DescribeState(fields);
    ISquadOwner::DescribeState(fields);
    IWeaponOwner::DescribeState(fields);
    explosion.Describe(fields);
}

void CapitalShip::WriteSyncDump(File& file)
{
    // Labels and arguments pair up by position alone, 24 of each, so a new part needs both at the
    // same place. Most values are checksums, but PL is the owner's index and WO the number of
    // weapons, while OR covers just the orbit velocity.
    file.Printf("Ba=%d , AC=%d, AM=%d , AT=%d , BO=%d , BU=%d , CA=%d , DA=%d , IF=%d , F=%d , HY=%d , MR=%d , MO=%d , "
                "NA=%d , OR=%d , OD=%d , PL=%d , IR=%d , SPh=%d , SPa=%d, SC=%d , SU=%d , SO=%d , WO=%d\n",
                int(CalculateCheckSumOfGalaxyBasis(basis)), int(SumPart<IAbilityContainer>(*this)),
                int(SumPart<IAntiMatterPool>(*this)), int(IAttacker::GetCheckSum()), int(SumPart<IBombPlanet>(*this)),
                int(IBuffContainer::GetCheckSum()), int(ICapitalShip::GetCheckSum()), int(IDamage::GetCheckSum()),
                int(SumPart<IFleetMember>(*this)), int(SumPart<IFormationMember>(*this)),
                int(IHyperspace::GetCheckSum()), int(SumPart<IMissionRosterMember>(*this)), int(IMove::GetCheckSum()),
                int(GetNameCheckSum()), int(CalculateCheckSumOfVector3(GetOrbitVelocity())), int(IOrder::GetCheckSum()),
                GetPlayerIndex(), int(SumPart<IRigidBody>(*this)), int(SumPart<IShipPhysics>(*this)),
                int(ISpatial::GetCheckSum()), int(SumPart<IScuttle>(*this)), int(IStats::GetCheckSum()),
                int(SumPart<ISquadOwner>(*this)), IWeaponOwner::GetWeaponCount(*this));
    // These three parts also write text of their own, after the line of sums.
    IMove::WriteSyncText(file);
    IShipPhysics::WriteSyncText(file);
    ICapitalShip::WriteSyncText(file);
}

float CapitalShip::GetCooldownMultiplier() const
{
    // A faster cooldown is a decrease: the level table's value counts against it.
    return PercentModifierFactor(-definition.weaponCooldownDecrease.GetValue(GetExperienceLevel()));
}

float CapitalShip::GetDamageMultiplier() const
{
    // The table value keeps its sign here, unlike in the cooldown, because an increase is meant as
    // one.
    return PercentModifierFactor(definition.weaponDamageIncrease.GetValue(GetExperienceLevel()));
}

// Looks up the level on each call, as the getters below do, so a gained level shows in the next
// answer with nothing to refresh.
float CapitalShip::GetBaseMaxAntiMatter() const
{
    return definition.capitalShip.maxAntiMatter.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseAntiMatterRestoreRate() const
{
    return definition.capitalShip.antiMatterRestoreRate.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseMaxHullPoints() const
{
    return definition.capitalShip.maxHullPoints.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseMaxShieldPoints() const
{
    return definition.capitalShip.maxShieldPoints.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseHullPointRestoreRate() const
{
    return definition.capitalShip.hullPointRestoreRate.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseShieldPointRestoreRate() const
{
    return definition.capitalShip.shieldPointRestoreRate.GetValue(GetExperienceLevel());
}

float CapitalShip::GetBaseArmorPoints() const
{
    return definition.capitalShip.armorPoints.GetValue(GetExperienceLevel());
}

float CapitalShip::GetMaxMitigation() const
{
    return definition.capitalShip.maxMitigation.GetValue(GetExperienceLevel());
}

float CapitalShip::GetExperiencePointsForDestroying() const
{
    const auto& levels = GameplayConstantsSystem::Get().capitalShipData.experienceLevelData;
    // The level is clamped before the cast because a negative one would turn into a huge index; -1
    // reads entry 0 instead. The table comes from the gameplay constants, so the reward depends on
    // level and not on the kind of ship.
    return levels[std::size_t(Clamp(GetExperienceLevel(), 0, maxExperienceLevel))].experienceGainedForDestroying;
}

void CapitalShip::OnDeath(Entity* killer)
{
    // A ship can die without a killer, and then no kill is recorded.
    if (killer)
        IStats::RecordKill(*killer, IStats::StatType::NumCapitalShipsKilled);
    // The notices read the ship's name, owner, level and orbit body, so they go out before
    // BeginDeath starts.
    TellOfLoss();
    BeginDeath(killer, definition.capitalShip.basePrice);
}

void CapitalShip::TellOfLoss()
{
    Galaxy* galaxy = GetGalaxy();
    // An illusion's end is no real loss, so nobody is told of it; without a galaxy there is nobody
    // to tell.
    if (!galaxy || IsHyperspaceIllusion())
        return;
    galaxy->GetViewer().ForEachHeardPlayer([&](int playerIndex) { TellOfLoss(playerIndex); });
}

// Expects a galaxy to exist, which the overload above has checked before calling this for each
// player.
void CapitalShip::TellOfLoss(int playerIndex)
{
    Galaxy* galaxy = GetGalaxy();
    StringSystem& strings = StringSystem::Get();
    Entity* orbitBody = GetOrbitBody();
    // A ship that orbits nothing leaves this name empty, and the notices then carry a null orbit
    // body.
    const StringView orbitBodyName = orbitBody ? GetEntityName(*orbitBody) : StringView();
    const StringView className = strings.GetString(definition.capitalShip.nameStringId.View());
    // Levels count from 0 inside the game but from 1 in the text, so level 0 is shown as 1.
    const int level = GetExperienceLevel() + 1;
    ShipNotices& notices = galaxy->GetShipNotices();
    FixedString<lossTextCapacity> text;

    // The owner gets the detailed notice and returns here, so the ally's notice below never
    // reaches the owner as well.
    if (GetPlayerIndex() == playerIndex)
    {
        FixedString<lossTextCapacity> details;
        text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERCAPITALSHIPLOST"), GetName());
        details.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_PLAYERCAPITALSHIPLOSTDETAILS"), level, className,
                                   orbitBodyName);
        notices.RaiseDetailedGameEvent(playerIndex, GameEventType::PlayerCapitalShipLost, text.View(), details.View(),
                                       orbitBody);
        return;
    }

    const CombatPlayers& players = galaxy->GetCombatPlayers();
    // Other players hear of the loss only if they are at peace with the owner and have detected
    // this ship; failing either, they get no notice.
    if (!players.IsAtPeaceWith(GetPlayerIndex(), playerIndex) || !players.IsEntityDetected(playerIndex, *this))
        return;
    text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ALLYCAPITALSHIPLOST"), GetName(), level, className);
    notices.RaiseGameEvent(playerIndex, GameEventType::AllyCapitalShipLost, text.View(), orbitBody);
    // The taunt comes from the ship's owner, and only when the player being told is the viewer's
    // own.
    if (galaxy->GetViewer().IsPlayer(playerIndex))
        SendTauntFromPlayer(*galaxy, GetPlayerIndex(), TauntKind::AllyCapitalShipLost, GetName());
}

float CapitalShip::GetScuttleTime() const
{
    const double share = GameplayConstantsSystem::Get().economyData.percOfBuildTimeForScuttleTime;
    // The scuttle time scales with the build time: 60 with a share of 0.25 gives 15. The product
    // is taken in double and narrowed once.
    return float(double(definition.capitalShip.buildTime) * share);
}

float CapitalShip::GetMeshRadiusMultiplier() const
{
    return GameplayConstantsSystem::Get().visibilityDistanceData.capitalShipRadiusMultiplier;
}

} // namespace Velk
