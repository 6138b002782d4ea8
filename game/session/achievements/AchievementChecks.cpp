/*
 * Decides from the state and statistics of a running game which achievements the active player has
 * earned. Update looks at the game at fixed intervals and runs one check after another, while
 * OnActivePlayerWon runs the checks that concern a victory. Both pass through
 * AreAchievementsEnabled first, which also ensures that there is an active player. The checks keep
 * no memory of their own: a condition that still holds is awarded again on the next pass, and one
 * that came and went between two passes goes unnoticed. Simple conditions go to Award, and amounts
 * go to AwardIfReached.
 */
#include "game/entity/Entity.h"
#include "game/entity/EntityDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/records/AllianceType.h"
#include "game/player/research/IResearchSubject.h"
#include "game/player/research/IResearchSubjectDefinition.h"
#include "game/rules/GameClock.h"
#include "game/session/achievements/Achievements.h"
#include "game/units/ships/ICapitalShip.h"

#include <cmath>

namespace Velk
{
namespace
{

using enum AchievementType;

/// The checks of a running game look at it this often, from its first tick.
constexpr int ticksPerCheck = 500;

/// The research level of the ship slots at which they are at their most.
constexpr int maxSlotLevel = 8;

// Paired by position with allianceAchievements: CheckAlliances uses one index for both, so an
// entry added to or moved in one needs the same change in the other.
constexpr AllianceType allianceOrder[] = {AllianceType::CeaseFire, AllianceType::PeaceTreaty, AllianceType::Trade,
                                          AllianceType::InternalVision, AllianceType::ExternalVision};
constexpr AchievementType allianceAchievements[] = {HasFormedAllianceCeaseFire, HasFormedAlliancePeaceTreaty,
                                                    HasFormedAllianceTrade, HasFormedAllianceInternalVision,
                                                    HasFormedAllianceExternalVision};

/// AI opponents beaten without an ally, from one upwards.
constexpr AchievementType winsAgainstAI[] = {HasWonAgainst1AI, HasWonAgainst2AI, HasWonAgainst3AI, HasWonAgainst4AI};

// The index is not checked; callers pass that of an existing normal player.
const PlayerSetupSlot& GetSlot(const Galaxy& galaxy, int playerIndex)
{
    return galaxy.GetPlayerSystem().GetCurrentSetup().slots[playerIndex];
}

// Slots of any other status are left out when teams are looked at, whatever team index they hold.
bool IsSeated(const PlayerSetupSlot& slot)
{
    return slot.status == PlayerSetupSlotStatus::Human || slot.status == PlayerSetupSlotStatus::AI;
}

int GetCount(const EnumArray<StatCountType, int>& counts, StatCountType category)
{
    return counts[category];
}

double GetTotal(const IPlayer& player, ResourceType resource, ResourceChangeContext context)
{
    return player.GetStats().GetResourceChangeTotals().GetCell(resource, context);
}

double GetMisc(const IPlayer& player, PlayerMiscStat stat)
{
    return player.GetStats().GetMiscStats().Get(stat);
}

} // namespace

// Null when no player is active, so callers test the result or rely on AreAchievementsEnabled
// having done so.
IPlayer* Achievements::GetActivePlayer() const
{
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    Entity* player = players.GetActivePlayer();
    return player ? player->GetIPlayer() : nullptr;
}

bool Achievements::AreAchievementsEnabled() const
{
    const GalaxySetup& setup = galaxy.GetSetup();
    // A tutorialType of -1 stands for an ordinary game; any other value turns achievements off.
    if (!isGameRunning || !GetActivePlayer() || setup.isPreview || setup.tutorialType != -1)
        return false;

    // A game counts only when its players form two teams; a free-for-all, every team -1, does not.
    bool hasTeam = false;
    int firstTeam = -1;
    for (const PlayerSetupSlot& slot : galaxy.GetPlayerSystem().GetCurrentSetup().slots)
    {
        if (!IsSeated(slot))
            continue;
        // The first seated slot with a team sets the team that the later ones are measured
        // against. Teams 0, 0, 1 return true at the third slot; 0, 0 run through to false, as does
        // a game where everyone has -1.
        if (!hasTeam)
        {
            hasTeam = slot.teamIndex != -1;
            firstTeam = slot.teamIndex;
        }
        else if (slot.teamIndex != firstTeam)
            return true;
    }
    return false;
}

void Achievements::Update()
{
    if (!GameClock::Get().IsDue(ticksPerCheck))
        return;
    // Has to come before the gate below, which refuses previews and would make this award
    // unreachable.
    if (galaxy.GetSetup().isPreview)
        Award(HasPreviewedRandomGalaxy);
    if (!AreAchievementsEnabled())
        return;
    // Dereferenced without a test, because the gate above has just returned false for a missing
    // player.
    IPlayer& player = *GetActivePlayer();
    // Once the player has won or lost, the periodic checks stop; what a victory earns is handled
    // by OnActivePlayerWon.
    if (player.GetVictoryStatus() != PlayerVictoryStatus::Playing)
        return;

    CheckResearch(player);
    CheckCapitalShipTypes(player);
    CheckShips(player);
    CheckTravelAndGifts(player);
    CheckAlliances(player);
    CheckIncome(player);
    CheckCultureAndKills(player);
    CheckPlanets(player);
    CheckMarketAndBounty(player);
}

bool Achievements::IsOfRace(const IPlayer& player, const EntityDefName& race) const
{
    return player.GetEntity().GetDefinition().GetName() == race;
}

// The three names come from the achievements' definition. A player whose race matches none of them
// gets nothing.
void Achievements::AwardByRace(const IPlayer& player, AchievementType tech, AchievementType psi, AchievementType phase)
{
    if (IsOfRace(player, definition.techName))
        Award(tech);
    if (IsOfRace(player, definition.psiName))
        Award(psi);
    if (IsOfRace(player, definition.phaseName))
        Award(phase);
}

void Achievements::CheckResearch(IPlayer& player)
{
    EnumArray<ResearchField, int> complete = {};
    EnumArray<ResearchField, int> incomplete = {};
    for (Entity* entity : player.GetResearch().GetSubjects())
    {
        const IResearchSubject* subject = entity->GetIResearchSubject();
        // An entity that is no research subject gets the Invalid field and is skipped by the next
        // test, which is why subject can be used without a null check further down.
        const ResearchField field = subject ? subject->GetDefinition().researchField : ResearchField::Invalid;
        if (!IsValid(field))
            continue;
        // Picks one of the two arrays and raises its count for the field, so each subject is
        // counted once, as complete or as incomplete.
        ++(subject->IsEffectiveLevelEqualToMax() ? complete : incomplete)[field];
    }

    // A race's whole tree of one kind, researched without the other.
    using enum ResearchField;
    // Twelve combat subjects at their maximum and no non-combat one pass. A single finished
    // non-combat subject spoils it, but one that is only partly researched counts as incomplete
    // and does not.
    if (incomplete[Combat] == 0 && complete[NonCombat] == 0)
        AwardByRace(player, HasResearchedAllCombatTech, HasResearchedAllCombatPsi, HasResearchedAllCombatPhase);
    if (incomplete[NonCombat] == 0 && complete[Combat] == 0)
        AwardByRace(player, HasResearchedAllNonCombatTech, HasResearchedAllNonCombatPsi,
                    HasResearchedAllNonCombatPhase);
    if (incomplete[Artifact] == 0)
        Award(HasFoundEveryArtifact);
}

void Achievements::CheckCapitalShipTypes(IPlayer& player)
{
    const PlayerDefEntities::Page& types = player.GetRace().entities.capitalShipInfo.pages[0];
    // One counter for each type on the page, at the same position as the type. There is room for
    // nine, so a page must not list more.
    FixedVector<int, 9> owned;
    for (int k = 0; k < types.GetCount(); ++k)
        owned.PushBack(0);
    for (Entity* ship : player.GetOwnedCapitalShips())
    {
        const EntityDefName& name = ship->GetDefinition().GetName();
        const auto found = FindEntityDefName(types.begin(), types.end(), name);
        // Ships whose definition is not on the page are ignored.
        if (found != types.end())
            ++owned[int(found - types.begin())];
    }
    // A remaining 0 is a type without a ship. Counts of 2, 1, 1, 0, 1 earn nothing. Only ships
    // owned at this moment count, so all types have to be held at the same time.
    if (!owned.Contains(0))
        AwardByRace(player, HasBuiltEveryCapitalShipTypeTech, HasBuiltEveryCapitalShipTypePsi,
                    HasBuiltEveryCapitalShipTypePhase);
}

void Achievements::CheckShips(IPlayer& player)
{
    for (Entity* ship : player.GetOwnedCapitalShips())
    {
        const ICapitalShip* capitalShip = ship->GetICapitalShip();
        if (capitalShip && capitalShip->GetExperienceLevel() >= ICapitalShip::maxExperienceLevel)
            Award(HasReachedMaxCapitalShipLevel);
    }

    const PlayerEntityCounts& counts = player.GetStats().GetEntityCounts();
    // Counts the squads the player has now, not all that were ever built.
    AwardIfReached(HasBuiltSquads, GetCount(counts.current, StatCountType::AllSquads));

    const PlayerResearch& research = player.GetResearch();
    const PlayerEconomyShipSlots& slots = player.GetEconomy().GetShipSlots();
    // The modifier is a fraction and is rounded down, so 7.9 is still level 7 and does not
    // qualify.
    const bool capitalSlotsAtMost =
        std::floor(research.GetFloatModifier(ResearchFloatModifierType::CapitalShipMaxSlotLevel)) >= maxSlotLevel;
    // Needs both the highest level and no free slot: 16 of 16 used at a lower level is not enough.
    // Using more than the maximum also passes, as the difference is then negative.
    if (capitalSlotsAtMost && slots.maxCapitalShipSlots - slots.GetUsedCapitalShipSlots(false) <= 0)
        Award(HasMaxedCapitalShipSlots);
    const bool shipSlotsAtMost =
        std::floor(research.GetFloatModifier(ResearchFloatModifierType::ShipMaxSlotLevel)) >= maxSlotLevel;
    // The same rule as for capital ships, applied to supply.
    if (shipSlotsAtMost && double(slots.maxSupplySlots) - slots.GetUsedSupplySlots(false) <= 0.0)
        Award(HasMaxedShipSlots);
}

void Achievements::CheckTravelAndGifts(IPlayer& player)
{
    // Statistics are kept as floating point, so a value of 2.7 counts as 2 completed quests.
    AwardIfReached(HasDoneQuests, std::floor(GetMisc(player, PlayerMiscStat::QuestsCompleted)));
    if (player.hasTravelledStarLane)
        Award(HasTravelledStarLane);
    if (!player.travelledWormHoleConnections.IsEmpty())
        Award(HasTravelledWormHole);

    using enum ResourceType;
    AwardIfReached(HasGivenCredits, GetTotal(player, Credits, ResourceChangeContext::LostToPlayerTransfer));
    AwardIfReached(HasGivenMetal, GetTotal(player, Metal, ResourceChangeContext::LostToPlayerTransfer));
    AwardIfReached(HasGivenCrystal, GetTotal(player, Crystal, ResourceChangeContext::LostToPlayerTransfer));
}

void Achievements::CheckAlliances(IPlayer& player)
{
    // With locked teams the alliances are not the player's own doing, so none of them earn
    // anything.
    if (galaxy.GetSetup().gameOptions.areTeamsLocked)
        return;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* other = players.GetNormalPlayer(index);
        // Skips the player, empty seats and those who are out of the game. The null test has to
        // precede the call on other.
        if (index == player.GetIndex() || !other || !other->GetIPlayer()->IsPlaying())
            continue;
        // Every kind is tested by itself, so one partner can bring several awards in the same
        // pass.
        for (int k = 0; k < int(std::size(allianceOrder)); ++k)
        {
            if (player.GetAlliance().HasMutualAlliance(index, allianceOrder[k], false))
                Award(allianceAchievements[k]);
        }
    }
}

void Achievements::CheckIncome(IPlayer& player)
{
    using enum ResourceType;
    using Context = ResourceChangeContext;
    AwardIfReached(HasPopulation, GetMisc(player, PlayerMiscStat::PlanetPopulation));
    AwardIfReached(HasMadeTaxIncome, GetTotal(player, Credits, Context::GainedFromPlanetIncome));
    AwardIfReached(HasMadeMetalIncome, GetTotal(player, Metal, Context::GainedFromResourceAsteroid));
    AwardIfReached(HasMadeCrystalIncome, GetTotal(player, Crystal, Context::GainedFromResourceAsteroid));
    AwardIfReached(HasMadeTradeIncome, GetTotal(player, Credits, Context::GainedFromCargoShip));
    // Cargo ships bring in both trade and refinery income; the resource tells them apart, credits
    // above and the two minerals here. Metal and crystal are added before the comparison, so 300
    // and 200 count as 500.
    AwardIfReached(HasMadeRefineryIncome, GetTotal(player, Metal, Context::GainedFromCargoShip) +
                                              GetTotal(player, Crystal, Context::GainedFromCargoShip));
}

void Achievements::CheckCultureAndKills(IPlayer& player)
{
    AwardIfReached(HasUsedCulture, GetMisc(player, PlayerMiscStat::OverallCulturePercentage));
    AwardIfReached(HasBombedPlanet, GetMisc(player, PlayerMiscStat::PlanetBombingDamageDone));

    using enum StatCountType;
    const EnumArray<StatCountType, int>& killed = player.GetStats().GetEntityCounts().killed;
    AwardIfReached(HasKilledCapitalShips, GetCount(killed, AllCapitalShips));
    AwardIfReached(HasKilledFrigates, GetCount(killed, AllFrigates));
    AwardIfReached(HasKilledModules, GetCount(killed, AllModules));
    AwardIfReached(HasKilledFighters, GetCount(killed, AllFighters));
    AwardIfReached(HasKilledTradeShips, GetCount(killed, FrigateTradeShip));
    AwardIfReached(HasKilledRefineryShips, GetCount(killed, FrigateRefineryShip));
    AwardIfReached(HasKilledModuleConstructors, GetCount(killed, FrigateConstructor));
    // Pirates have a statistic of their own and are not read from the killed counts used above.
    AwardIfReached(HasKilledPirates, GetMisc(player, PlayerMiscStat::PiratesKilled));
}

void Achievements::CheckPlanets(IPlayer& player)
{
    const EntityList& planets = player.GetOwnedPlanets();
    for (Entity* planet : planets)
    {
        // Compares the planet's definition, so it holds for as long as the player owns such a
        // planet at the time of a check.
        if (planet->GetDefinition().GetName() == definition.pirateBaseName)
            Award(HasColonizedPiratePlanet);
    }
    for (Entity* planet : planets)
    {
        const IPlanet* body = planet->GetIPlanet();
        const int explorationLevel =
            body ? body->GetUpgrade().GetPath(PlanetUpgradePathType::ArtifactLevel).GetCurrentStage() : 0;
        // The bonus is asked for at the stage that the planet's artifact upgrade has reached, so a
        // planet that gives nothing now may count after a further upgrade. Without a planet
        // interface the level is 0 and the left side ends the test.
        if (body && body->GetBonuses().GetIntBonusValue(PlanetIntBonusType::SpacePonies, explorationLevel) > 0)
            Award(HasFoundSpacePonies);
    }
    // The number owned now; a planet that was lost no longer counts towards it.
    AwardIfReached(HasColonizedPlanets, planets.GetCount());
}

void Achievements::CheckMarketAndBounty(IPlayer& player)
{
    using enum ResourceType;
    using Context = ResourceChangeContext;
    // A purchase is read from the resource gained and a sale from the resource lost. Sales to
    // other players are measured by the credits they brought instead, and bounty by the credits
    // spent.
    AwardIfReached(HasBoughtMetal, GetTotal(player, Metal, Context::GainedFromStockMarketPurchase));
    AwardIfReached(HasSoldMetalToMarket, GetTotal(player, Metal, Context::LostToStockMarketPurchase));
    AwardIfReached(HasBoughtCrystal, GetTotal(player, Crystal, Context::GainedFromStockMarketPurchase));
    AwardIfReached(HasSoldCrystalToMarket, GetTotal(player, Crystal, Context::LostToStockMarketPurchase));
    AwardIfReached(HasSoldResourcesToPlayers, GetTotal(player, Credits, Context::GainedFromStockMarketBucketPurchase));
    AwardIfReached(HasIncreasedBounty, GetTotal(player, Credits, Context::LostToBountyIncrease));
}

void Achievements::OnActivePlayerWon()
{
    // The same gate as for the periodic checks, so a victory in a tutorial or without opposing
    // teams earns nothing.
    if (!AreAchievementsEnabled())
        return;
    CheckWinRace();
    CheckWinWithout();
    CheckWinAgainstAI();
}

void Achievements::CheckWinRace()
{
    IPlayer* player = GetActivePlayer();
    if (!player)
        return;
    if (IsOfRace(*player, definition.techName))
        Award(HasWonAsTech);
    else if (IsOfRace(*player, definition.psiName))
        Award(HasWonAsPsi);
    else if (IsOfRace(*player, definition.phaseName))
        Award(HasWonAsPhase);
    // Comes on top of the race's award: a random pick that turned out to be the tech race earns
    // both.
    if (GetSlot(galaxy, player->GetIndex()).isRaceRandom)
        Award(HasWonAsRandom);
}

void Achievements::CheckWinWithout()
{
    IPlayer* player = GetActivePlayer();
    if (!player)
        return;
    using enum StatCountType;
    // Uses what was built over the whole game, so a ship that was built and lost again still rules
    // out the award.
    const EnumArray<StatCountType, int>& built = player->GetStats().GetEntityCounts().built;
    if (built[AllCapitalShips] == 0)
        Award(HasWonWithNoCapitalShips);
    if (built[AllFrigates] == 0)
        Award(HasWonWithNoFrigates);
    if (built[AllSquads] == 0)
        Award(HasWonWithNoSquads);
    if (built[AllTacticalModules] == 0)
        Award(HasWonWithNoTacticalModules);
}

void Achievements::CheckWinAgainstAI()
{
    IPlayer* player = GetActivePlayer();
    if (!player)
        return;
    const PlayerSystem& players = galaxy.GetPlayerSystem();
    int allies = 0;
    int strongAIs = 0;
    for (int index = 0; index < normalPlayerCount; ++index)
    {
        Entity* other = players.GetNormalPlayer(index);
        if (!other || !other->GetIPlayer()->IsPlaying() || index == player->GetIndex())
            continue;
        // Peace with any other player still in the game counts, human or AI, and a single one is
        // enough to void the awards below.
        if (player->GetAlliance().IsAtPeaceWith(index))
            ++allies;
        const PlayerSetupSlot& slot = GetSlot(galaxy, index);
        const bool isStrong =
            slot.aiDifficulty == PlayerAIDifficulty::Hard || slot.aiDifficulty == PlayerAIDifficulty::Unfair;
        // The slot's status is tested as well, so that a difficulty held by a slot that is not an
        // AI's does not count.
        if (slot.status == PlayerSetupSlotStatus::AI && isStrong)
            ++strongAIs;
    }
    if (allies > 0)
        return;
    // The awards add up: three strong AIs earn those for one, two and three. The second bound
    // stops at the end of the array, so six AIs earn the same four as four do.
    for (int k = 0; k < strongAIs && k < int(std::size(winsAgainstAI)); ++k)
        Award(winsAgainstAI[k]);
}

} // namespace Velk
