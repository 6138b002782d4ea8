/*
 * Keeps three views of a galaxy's players (lobby seats, non-player factions and one table of them
 * all by index) and routes work and events through them to the players' own components. A
 * generator fills the seats and factions first, then BuildAllPlayersList makes the table from the
 * galaxy's Player list; a load fills them through Describe instead, and
 * AgreesWithTheGalaxysPlayers compares the result with that list. Queries by player index go
 * through FindPlayer and fall back to a neutral answer when it returns null. RunPass drives
 * research, economies and rankings from the galaxy's tick. Entities that leave come through
 * RemoveEntity, whose path depends on whether the whole galaxy is ending.
 */
#include "game/galaxy/systems/PlayerSystem.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/services/StringSystem.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/UIDMap.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/scenarios/GalaxySetup.h"
#include "game/planets/IOrbitBody.h"
#include "game/player/IPlayer.h"
#include "game/player/PlayerOrbitBodyInfo.h"
#include "game/player/entities/PlayerEntities.h"
#include "game/player/race/IPlayerDef.h"
#include "game/player/rankings/PlayerRankings.h"
#include "game/player/research/PlayerResearch.h"
#include "game/player/stats/PlayerStats.h"

#include <algorithm>
#include <vector>

namespace Velk
{
namespace
{

/// A saved reference takes far more than this, so a count that the input cannot hold is found before the room is
/// made.
constexpr std::size_t leastBytesPerSavedPlayer = 4;

/// The galaxy's Player list holds players alone.
IPlayer& GetPlayer(Entity& entity)
{
    // Dereferences without a check, so it is meant for entities from the galaxy's Player list, or
    // for seats already known to be players. Where a saved reference could name something else,
    // the callers test GetIPlayer themselves.
    return *entity.GetIPlayer();
}

/// Whether a player, or the lists, missions or research of one, may hold the entity otherwise than as a mission's
/// target or the request in hand.
bool MayBeHeldByPlayers(Entity& entity)
{
    // RemoveEntity takes its short path when this returns false, and then the players' lists,
    // research and general mission clean-up never hear of the entity. A component that starts to
    // hold a new kind of entity must therefore be covered here, or it would keep a pointer to an
    // entity that has left.
    return entity.GetIPlayer() || PlayerEntities::MayHold(entity) || MissionManagement::MayHoldBesidesTargets(entity) ||
           PlayerResearch::MayHold(entity);
}

FixedString<64> FormatWholeAmount(float amount)
{
    // Prints without decimals, rounded rather than cut off: 1234.6 becomes "1235". The text is
    // returned by value, so a caller that takes a view of it must use the view within the same
    // statement.
    FixedString<64> text;
    text.Format("%.0f", double(amount));
    return text;
}

/// One block of the economy summary: the gains by reason and their total, then the losses.
void WriteEconomyBlock(File& file, StringView name, const ResourceChangeTotals& totals)
{
    FixedString<256> title;
    title.Format("Summary for %s", name);
    file.Printf("%-30s   %-30s %-30s %-30s\n", title.View(), "Credits", "Metal", "Crystal");
    file.Printf("\n");
    // The first turn prints the gains and their total, the second the losses and theirs, so both
    // share one layout.
    for (const bool gains : {true, false})
    {
        // A row appears for each reason that CollectContexts returns for this direction. The cell
        // texts are temporaries that live until the Printf statement ends, which is why their
        // views can be passed directly.
        for (ResourceChangeContext context : totals.CollectContexts(gains))
            file.Printf("%-30s : %-30s %-30s %-30s\n", ResourceChangeContextToString(context),
                        totals.FormatCell(ResourceType::Credits, context).View(),
                        totals.FormatCell(ResourceType::Metal, context).View(),
                        totals.FormatCell(ResourceType::Crystal, context).View());
        file.Printf("------------------\n");
        const EnumArray<ResourceType, float>& sums = gains ? totals.totalGained : totals.totalLost;
        file.Printf("%-30s : %-30s %-30s %-30s\n", gains ? "Total Gained" : "Total Lost",
                    FormatWholeAmount(sums[ResourceType::Credits]).View(),
                    FormatWholeAmount(sums[ResourceType::Metal]).View(),
                    FormatWholeAmount(sums[ResourceType::Crystal]).View());
        // One blank line parts the gains from the losses; the longer gap after the losses sets
        // this block apart from the next player's.
        file.Printf(gains ? "\n" : "\n\n\n\n");
    }
}

} // namespace

void PlayerSystem::SetActivePlayerFromSetup(const PlayerSetup& setup,
                                            std::optional<std::uint32_t> connectedNetworkPlayerID)
{
    // Both copies start out equal. Later changes of difficulty, colour or network id go to
    // currentSetup alone, so startingSetup keeps those values as the game began.
    currentSetup = setup;
    startingSetup = setup;
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        const PlayerSetupSlot& slot = setup.slots[k];
        // With a network id given, the id alone decides and the slot's status is not looked at;
        // without one, the status alone decides.
        const bool isLocalUsers = connectedNetworkPlayerID ? slot.networkPlayerID == *connectedNetworkPlayerID
                                                           : slot.status == PlayerSetupSlotStatus::Human;
        if (!isLocalUsers)
            continue;
        // The loop goes on after a match, so the listener hears of each one and the last stays.
        // Offline with slots 0 and 4 both Human, it is called twice and the index ends at 4.
        activePlayerIndex = k;
        listener->OnActivePlayerChanged();
    }
}

void PlayerSystem::SetNormalPlayer(int index, Entity* player)
{
    // The cast to unsigned lets one comparison reject both ends of the range: -1 turns into
    // 4294967295, which is far beyond the seats. An index outside the seats is ignored.
    if (unsigned(index) < unsigned(normalPlayerCount))
        normalPlayers[index] = player;
}

void PlayerSystem::SetSlotName(int index, StringView name)
{
    if (unsigned(index) >= unsigned(normalPlayerCount))
        return;
    // The name goes into both setups, unlike the other slot setters, which leave the starting
    // setup alone.
    currentSetup.slots[index].name = name;
    startingSetup.slots[index].name = name;
}

void PlayerSystem::SetSlotAIDifficulty(int index, PlayerAIDifficulty difficulty)
{
    if (unsigned(index) < unsigned(normalPlayerCount))
        currentSetup.slots[index].aiDifficulty = difficulty;
}

void PlayerSystem::SetSlotColor(int index, int colorIndex)
{
    if (unsigned(index) < unsigned(normalPlayerCount))
        currentSetup.slots[index].colorIndex = colorIndex;
}

void PlayerSystem::SetActivePlayerIndex(int index)
{
    // The index is stored unchecked. One that is no lobby seat, such as -1, makes GetActivePlayer
    // return null. The listener is called after the change, so it already reads the new index, and
    // it is called even if the index is the same as before.
    activePlayerIndex = index;
    listener->OnActivePlayerChanged();
}

void PlayerSystem::SetSlotNetworkPlayerId(int index, std::uint32_t networkId)
{
    if (unsigned(index) < unsigned(normalPlayerCount))
        currentSetup.slots[index].networkPlayerID = networkId;
}

void PlayerSystem::AddNpcPlayer(Entity& player)
{
    // The order of the calls matters: AgreesWithTheGalaxysPlayers expects entry 0 here to be the
    // galaxy's player at normalPlayerCount, entry 1 the one after it, and so on.
    npcPlayers.PushBack(&player);
}

void PlayerSystem::BuildAllPlayersList()
{
    // Players that the generator has just added may still be queued. Without this flush they would
    // be missing from the Player list, and so from the table copied from it.
    galaxy.FlushAddedEntities();
    const EntityList& players = galaxy.GetEntities(EntityType::Player);
    allPlayers.Clear();
    allPlayers.Reserve(players.GetCount());
    for (Entity* player : players)
        allPlayers.PushBack(player);
    // An index may now name another player, so whatever was kept under the old relations version
    // has to count as out of date.
    ForgetKeptRelations();
}

namespace
{

// Lets the mismatch report print a missing player as -1 instead of reading an id through null.
int GetIDOrNone(const Entity* entity)
{
    return entity ? entity->GetID() : -1;
}

} // namespace

bool PlayerSystem::AgreesWithTheGalaxysPlayers() const
{
    // The owner of every entity is found through the table, and every pass over the players walks the list. A table
    // shorter than the list finds no player beyond it, as for an index beyond the players.
    const EntityList& list = galaxy.GetEntities(EntityType::Player);
    // Copied into a vector so that a player can be looked up by its place in the list.
    const std::vector<const Entity*> players(list.begin(), list.end());
    // Compares pointers, not ids. A place past the end of the galaxy's list counts as null, so a
    // null table entry there agrees while a named player there is reported.
    const auto isAtItsPlace = [&](const char* label, int number, const Entity* named, int place) {
        const Entity* listed = place < int(players.size()) ? players[std::size_t(place)] : nullptr;
        if (named == listed)
            return true;
        const UIDMap::PlaceOfReport nowhere({});
        ReportError("%s%d of the player system is the entity %d, where the galaxy's player %d is the entity %d\n",
                    label, number, GetIDOrNone(named), place, GetIDOrNone(listed));
        return false;
    };
    // Walks the table rather than the galaxy's list, so a table shorter than the list passes,
    // whereas a null entry at a place where the list has a player does not.
    for (int place = 0; place < allPlayers.GetCount(); ++place)
        if (!isAtItsPlace("Player", place, allPlayers[place], place))
            return false;
    // An empty seat is skipped here: only a seat that names a player must match its place.
    for (int k = 0; k < normalPlayerCount; ++k)
        if (normalPlayers[k] && !isAtItsPlace("NormalPlayer", k, normalPlayers[k], k))
            return false;
    // Places continue after the seats: with ten of them, entry 2 is compared with the galaxy's
    // player 12.
    int entry = 0;
    for (const Entity* player : npcPlayers)
    {
        if (!isAtItsPlace("The npcPlayers entry ", entry, player, normalPlayerCount + entry))
            return false;
        ++entry;
    }
    return true;
}

void PlayerSystem::SetGameOptions(const GameOptions& options)
{
    galaxy.SetGameOptions(options);
}

const GameOptions& PlayerSystem::GetGameOptions() const
{
    // No copy of the options is kept here; reading and setting both go to the galaxy, so the two
    // cannot drift apart.
    return galaxy.GetSetup().gameOptions;
}

void PlayerSystem::WriteEconomySummary() const
{
    // Settings may not exist at all, which counts the same as the setting being off.
    const Settings* settings = Settings::Find();
    if (!settings || !settings->GetBool(SettingKey::SavePlayerEconomyDetails))
        return;
    // The totals are summed before the file is opened, so that a game without a seated player
    // leaves no empty file behind.
    ResourceChangeTotals totals;
    bool anySeated = false;
    for (int k = 0; k < normalPlayerCount; ++k)
        if (normalPlayers[k] && currentSetup.IsSlotOccupied(k))
        {
            totals.Add(GetPlayer(*normalPlayers[k]).GetStats().GetResourceChangeTotals());
            anySeated = true;
        }
    if (!anySeated)
        return;
    const FilePath path(Directories::Get().GetFilePath(Directory::Stats, FileSystem::MakeStatsFileName()));
    File file = File::Open(path, FileMode::Write, FileType::Text);
    // A file that cannot be opened ends the summary quietly; Reset carries on regardless.
    if (!file)
        return;
    WriteEconomyBlock(file, u"All Players", totals);
    for (int k = 0; k < normalPlayerCount; ++k)
        if (normalPlayers[k] && currentSetup.IsSlotOccupied(k))
        {
            const IPlayer& player = GetPlayer(*normalPlayers[k]);
            WriteEconomyBlock(file, player.GetName(), player.GetStats().GetResourceChangeTotals());
        }
    file.Close();
}

void PlayerSystem::Reset(bool writeEconomySummary)
{
    // The summary reads the players' statistics through normalPlayers, so it has to come before
    // the seats are emptied and the players removed.
    if (writeEconomySummary)
        WriteEconomySummary();
    // Missions, quests and research subjects are cleared for every player before any player is
    // removed, so this clean-up runs while all of them are still in the galaxy.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        GetPlayer(*player).GetAI().GetMissionManagement().RemoveAllMissions();
        GetPlayer(*player).GetAI().GetDiplomacy().GetQuests().Clear();
        GetPlayer(*player).GetResearch().RemoveSubjects();
    }
    // The index is cleared before the listener is called, so during OnPlayersReset there is no
    // active player any more, although the seats and the table are still filled.
    activePlayerIndex = -1;
    listener->OnPlayersReset();
    normalPlayers.fill(nullptr);
    // This walks the very list that the removals shrink, and so relies on RemoveEntity queueing
    // them until the flush below.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        galaxy.RemoveEntity(*player);
    // The table is cleared only after the flush, so FindPlayer can still find players that have
    // not yet left while the others go.
    galaxy.FlushRemovedEntities();
    allPlayers.Clear();
    npcPlayers.Clear();
    ForgetKeptRelations();
}

bool PlayerSystem::IsPirateRaider(int playerIndex) const
{
    Entity* player = FindPlayer(playerIndex);
    return player && player->GetIPlayer()->GetAI().IsPirateRaider();
}

bool PlayerSystem::IsUnitAIControlActive(int playerIndex) const
{
    Entity* player = FindPlayer(playerIndex);
    return player && player->GetIPlayer()->GetAI().IsUnitAIControlActive();
}

bool PlayerSystem::IsEntityDetected(int playerIndex, Entity& entity) const
{
    Entity* player = FindPlayer(playerIndex);
    return player && player->GetIPlayer()->IsEntityDetected(entity);
}

const EntityList* PlayerSystem::GetEnemyTargetsAt(int playerIndex, Entity& orbitBody) const
{
    // The index is checked first, so GetPlayerInfo is asked only for a player that exists. An
    // entity that is no orbit body, or a body without information for this player, gives null too.
    // The returned list belongs to that information and is not a copy.
    const IOrbitBody* body = FindPlayer(playerIndex) ? orbitBody.GetIOrbitBody() : nullptr;
    const PlayerOrbitBodyInfo* knowledge = body ? body->GetPlayerInfo(playerIndex) : nullptr;
    return knowledge ? &knowledge->attackableEnemyChildren : nullptr;
}

Entity* PlayerSystem::FindRaidingPlayer() const
{
    // Searches in index order and returns the first match. Entries can be null, since ForgetPlayer
    // empties them in place.
    for (Entity* player : allPlayers)
        if (player && player->GetIPlayer()->GetAI().IsPirateRaider())
            return player;
    return nullptr;
}

bool PlayerSystem::IsRaidingPlayer(Entity* player) const
{
    // The player's own flag first, so that the players are searched only for a raider.
    const IPlayer* part = player ? player->GetIPlayer() : nullptr;
    // With raiders at indexes 10 and 12 only player 10 counts, because the search stops there; the
    // flag alone would accept both.
    return part && part->GetAI().IsPirateRaider() && FindRaidingPlayer() == player;
}

Entity* PlayerSystem::FindInsurgentPlayer() const
{
    for (Entity* player : allPlayers)
        if (player && player->GetIPlayer()->GetAI().IsRebel())
            return player;
    return nullptr;
}

Entity* PlayerSystem::GetActivePlayer() const
{
    // Goes through the seats rather than the table of all players, so a faction's index never
    // gives an active player.
    return GetNormalPlayer(activePlayerIndex);
}

Entity* PlayerSystem::FindPlayer(int index) const
{
    // Null has two causes that callers treat alike: an index outside the table, and an entry
    // emptied when its player left.
    return allPlayers.IsValidIndex(index) ? allPlayers[index] : nullptr;
}

Entity* PlayerSystem::GetNormalPlayer(int index) const
{
    return unsigned(index) < unsigned(normalPlayerCount) ? normalPlayers[index] : nullptr;
}

int PlayerSystem::CountPlayersStillPlaying() const
{
    int count = 0;
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        // A saved reference may name an entity that is no player.
        const IPlayer* player = normalPlayers[k] ? normalPlayers[k]->GetIPlayer() : nullptr;
        // An unoccupied slot does not count even if a player entity exists for it.
        if (player && currentSetup.IsSlotOccupied(k) && !player->HasLost())
            ++count;
    }
    return count;
}

bool PlayerSystem::IsAtPeaceWith(int playerIndex, int otherPlayerIndex) const
{
    const Entity* player = FindPlayer(playerIndex);
    // Without a player there is no alliance to ask, so the shared rule for bare indexes answers
    // instead.
    if (!player)
        return PlayerRelations::IsAtPeaceWith(playerIndex, otherPlayerIndex);
    return const_cast<Entity*>(player)->GetIPlayer()->GetAlliance().IsAtPeaceWith(otherPlayerIndex);
}

bool PlayerSystem::IsEnemyEntity(int playerIndex, Entity& entity) const
{
    const Entity* player = FindPlayer(playerIndex);
    return player && const_cast<Entity*>(player)->GetIPlayer()->GetAlliance().IsEnemyEntity(entity);
}

bool PlayerSystem::HasMutualTradeAlliance(int playerIndex, int otherPlayerIndex) const
{
    const Entity* player = FindPlayer(playerIndex);
    return player && const_cast<Entity*>(player)->GetIPlayer()->GetAlliance().HasMutualAlliance(
                         otherPlayerIndex, AllianceType::Trade, false);
}

int PlayerSystem::GetAllianceOfferState(int otherIndex, AllianceType type) const
{
    constexpr int neither = 3;
    Entity* active = GetActivePlayer();
    Entity* other = FindPlayer(otherIndex);
    if (!active || !other)
        return neither;
    // Each side is asked about the other: the local player about otherIndex, the other about
    // activePlayerIndex. If only the local player is allied toward the other the result is 1, if
    // only the other is, 2.
    const bool mine = active->GetIPlayer()->GetAlliance().GetIsAlliedToward(otherIndex, type, true);
    const bool theirs = other->GetIPlayer()->GetAlliance().GetIsAlliedToward(activePlayerIndex, type, true);
    if (mine && theirs)
        return 0;
    return mine ? 1 : theirs ? 2 : neither;
}

void PlayerSystem::OnRaidWarning()
{
    // The notes of the bounties are kept only while a game runs.
    if (!galaxy.IsRunning())
        return;
    // Goes through the galaxy's Player list, so the factions' notes are cleared along with those
    // of the lobby players.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        GetPlayer(*player).GetEconomy().GetBounty().ClearUnreportedIncrease();
}

float PlayerSystem::GetResearchFloatModifier(int playerIndex, ResearchFloatModifierType type) const
{
    const Entity* player = FindPlayer(playerIndex);
    return player ? const_cast<Entity*>(player)->GetIPlayer()->GetResearch().GetFloatModifier(type) : 0.0f;
}

bool PlayerSystem::GetResearchBoolModifier(int playerIndex, ResearchBoolModifierType type) const
{
    const Entity* player = FindPlayer(playerIndex);
    return player && const_cast<Entity*>(player)->GetIPlayer()->GetResearch().GetBoolModifier(type);
}

float PlayerSystem::GetWeaponClassResearchModifier(int playerIndex, ResearchFloatModifierType type,
                                                   WeaponClassType weaponClass) const
{
    const Entity* player = FindPlayer(playerIndex);
    // The class is used as an array index below, so an invalid one has to be turned away first.
    if (!player || !IsValid(weaponClass))
        return 0.0f;
    const ResearchModifierSet& set = const_cast<Entity*>(player)->GetIPlayer()->GetResearch().GetModifiers();
    // Four modifiers are looked up by weapon class here; any other type gives 0, which adds
    // nothing.
    switch (type)
    {
    case ResearchFloatModifierType::WeaponDamageAdjustment:
        return set.weaponDamageByClass[weaponClass];
    case ResearchFloatModifierType::WeaponIgnoresShieldsAdjustment:
        return set.weaponIgnoresShieldsByClass[weaponClass];
    case ResearchFloatModifierType::WeaponRangeAdjustment:
        return set.weaponRangeByClass[weaponClass];
    case ResearchFloatModifierType::WeaponRateOfFireAdjustment:
        return set.weaponRateOfFireByClass[weaponClass];
    default:
        return 0.0f;
    }
}

const PlayerShieldData& PlayerSystem::GetShieldData(int playerIndex) const
{
    Entity* player = FindPlayer(playerIndex);
    return player ? player->GetIPlayer()->GetRace().data.shieldData : CombatPlayers::GetShieldData(playerIndex);
}

// One hit is booked on both sides, as taken for the victim and as done for the dealer, with shield
// and hull damage kept apart.
void PlayerSystem::RecordDamage(Entity& victim, Entity* dealer, float shieldDamage, float hullDamage)
{
    PlayerStats::AddMiscStat(&victim, PlayerMiscStat::ShieldDamageTaken, shieldDamage);
    PlayerStats::AddMiscStat(dealer, PlayerMiscStat::ShieldDamageDone, shieldDamage);
    PlayerStats::AddMiscStat(&victim, PlayerMiscStat::HullDamageTaken, hullDamage);
    PlayerStats::AddMiscStat(dealer, PlayerMiscStat::HullDamageDone, hullDamage);
}

void PlayerSystem::RecordEntityDestroyed(Entity& victim, Entity* killer)
{
    PlayerStats::RecordEntityDestroyed(victim, killer);
}

void PlayerSystem::UpdateResearch(float seconds)
{
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        IPlayer* player = normalPlayers[k] ? normalPlayers[k]->GetIPlayer() : nullptr;
        // Seats that are empty, unoccupied or already lost make no progress; factions are not in
        // this array and so are not advanced here.
        if (!player || !currentSetup.IsSlotOccupied(k) || player->HasLost())
            continue;
        PlayerResearch& research = player->GetResearch();
        research.UpdateResearchProgress(seconds);
        research.UpdateExperienceGain(seconds);
        research.UpdateRebellion();
    }
}

void PlayerSystem::UpdateEconomies(float seconds)
{
    // Unlike the research pass, this takes in the factions and does not ask whether a player has
    // lost.
    for (Entity* entity : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer& player = GetPlayer(*entity);
        PlayerEconomy& economy = player.GetEconomy();
        PlayerEconomyRates& rates = player.GetEconomyRates();
        economy.RecalculateUsedShipSlots();
        economy.UpdateBountyMessages();
        economy.RecalculatePopulation();
        // The rates are built anew on each pass: reset, then collected from each source, and only
        // then applied as income over the elapsed seconds. Applying before collecting would pay
        // out from the cleared rates.
        rates.Reset();
        rates.CollectPlanetTaxRates();
        rates.CollectTradePortRates();
        rates.CollectExtractionRates();
        rates.CollectRefineryRates();
        rates.ApplyCreditIncome(seconds);
        rates.ApplyMetalIncome(seconds);
        rates.ApplyCrystalIncome(seconds);
        player.GetAlliance().Update();
    }
}

void PlayerSystem::RunPass(GalaxyTickStep step, int /*tick*/, float dt)
{
    // Steps other than these three are ignored. The rankings object is made for the one update and
    // keeps nothing between passes.
    if (step == GalaxyTickStep::Research)
        UpdateResearch(dt);
    else if (step == GalaxyTickStep::Economies)
        UpdateEconomies(dt);
    else if (step == GalaxyTickStep::Rankings)
        PlayerRankings(*this).Update();
}

float PlayerSystem::GetCollectibleBounty(Entity* entity, int collectorIndex) const
{
    // Bounties are placed on lobby players alone, so an entity without an owner or owned by a
    // faction is worth nothing here.
    const int owner = GetOwnerPlayerIndex(entity);
    if (owner < 0 || owner >= normalPlayerCount)
        return 0.0f;
    // The collector's own bounty on the owner is left out, so that it cannot raise its own reward.
    // Pending amounts are left out as well.
    double held = 0.0;
    for (int k = 0; k < normalPlayerCount; ++k)
        if (k != collectorIndex && normalPlayers[k])
            held += GetPlayer(*normalPlayers[k]).GetEconomy().GetBounty().GetAmountOnPlayer(owner, false);

    // A collector that is no lobby player, such as a faction, has its research ignored and
    // collects at factor 1.
    float factor = 1.0f;
    Entity* collector =
        unsigned(collectorIndex) < unsigned(normalPlayerCount) ? normalPlayers[collectorIndex] : nullptr;
    if (collector)
        factor = GetPlayer(*collector)
                     .GetResearch()
                     .GetPercentModifierFactor(ResearchFloatModifierType::BountyCollectedAdjustment);
    // Without a lobby collector the owner's own economy values the entity; if that seat is empty
    // too, the value is 0.
    const Entity* valuer = collector ? collector : normalPlayers[owner];
    const float value =
        valuer
            ? float(double(GetPlayer(*const_cast<Entity*>(valuer)).GetEconomy().GetEntityBountyValue(*entity)) * factor)
            : 0.0f;
    // An entity worth 300 at factor 1.5 has a value of 450; if the others have placed 400 in all,
    // 400 is the result.
    return std::min(value, float(held));
}

void PlayerSystem::CollectBounty(int killerIndex, Entity& victim)
{
    Entity* killer = FindPlayer(killerIndex);
    if (killerIndex == -1 || !killer)
        return;
    const float amount = GetCollectibleBounty(&victim, killerIndex);
    // Written as a negation so that a NaN amount is turned away too. An amount that passes also
    // proves that the victim's owner is a lobby index, since GetCollectibleBounty gives 0 for any
    // other; normalPlayers[owner] below relies on that.
    if (!(amount > 0.0f))
        return;
    GetPlayer(*killer).GetEconomy().AddResource(ResourceType::Credits, amount,
                                                ResourceChangeContext::GainedFromBountyRewarded);

    const int owner = GetOwnerPlayerIndex(&victim);
    float remaining = amount;
    // Suppose players 0, 1 and 3 have placed 100, 50 and 200, player 5 is the killer and the
    // amount is 220. The loop takes 100, 50 and 70, which leaves 130 from player 3, and stops once
    // nothing remains.
    for (int k = 0; k < normalPlayerCount && remaining > 0.0f; ++k)
    {
        if (!normalPlayers[k])
            continue;
        PlayerEconomy& economy = GetPlayer(*normalPlayers[k]).GetEconomy();
        const float take = std::min(economy.GetBounty().GetAmountOnPlayer(owner, false), remaining);
        economy.RemoveBountyOnPlayer(owner, take);
        remaining = float(double(remaining) - take);
    }
    // The message is for a bounty that is wholly used up, so anything left ends the method here.
    // The owner's seat must still be filled because the text names that player.
    if (GetTotalBountyOnPlayer(owner, false) > 0.0f || !normalPlayers[owner])
        return;
    FixedString<512> text;
    text.Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_BOUNTYALLDEPLETED"),
                GetPlayer(*normalPlayers[owner]).GetName());
    galaxy.GetViewer().ForEachHeardPlayer([&](int playerIndex) {
        notices->RaisePirateGameEvent(playerIndex, GameEventType::BountyAllDepleted, text.View());
    });
}

void PlayerSystem::PaySalvage(int playerIndex, const Price& salvage)
{
    Entity* player = FindPlayer(playerIndex);
    if (!player)
        return;
    PlayerEconomy& economy = GetPlayer(*player).GetEconomy();
    // Each resource is credited separately under the salvage reason, so that the statistics can
    // tell it from other income.
    for (const ResourceType resource : {ResourceType::Credits, ResourceType::Metal, ResourceType::Crystal})
        economy.AddResource(resource, salvage.GetAmount(resource), ResourceChangeContext::GainedFromSalvage);
}

void PlayerSystem::NotifyEntityDestroyed(Entity& victim, int killerIndex)
{
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        GetPlayer(*player).GetAI().GetDiplomacy().GetQuests().OnEntityDestroyed(victim, killerIndex);
}

void PlayerSystem::OnPlanetBombedOut(int bomberIndex, Entity& planet)
{
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        GetPlayer(*player).GetAI().GetDiplomacy().GetQuests().OnPlanetBombedOut(bomberIndex, planet);
}

void PlayerSystem::ApplyHappinessPenalty(int playerIndex, int towardsPlayerIndex, int angerKind)
{
    // The kind arrives as a plain number through the interface and is converted here without a
    // range check; a player index that names no one is ignored.
    if (Entity* player = FindPlayer(playerIndex))
        GetPlayer(*player).GetAI().GetDiplomacy().ApplyHappinessPenalty(towardsPlayerIndex, HostileActKind(angerKind));
}

void PlayerSystem::PayDerivativeCredits(float amount, int payerIndex)
{
    for (int k = 0; k < normalPlayerCount; ++k)
    {
        if (k == payerIndex || !normalPlayers[k] || !currentSetup.IsSlotOccupied(k))
            continue;
        IPlayer& player = GetPlayer(*normalPlayers[k]);
        const PlayerResearch& research = player.GetResearch();
        const float share = research.GetFloatModifier(ResearchFloatModifierType::DerivativeCreditsFromPurchasesPercent);
        if (share <= 0.0f)
            continue;
        const float lost = research.GetFloatModifier(ResearchFloatModifierType::IncomePercLost);
        // A purchase of 1000 with a share of 0.05 and a loss of 0.2 pays this player 1000 * 0.05 *
        // (1 - 0.2) = 40 credits. Each player's amount is reckoned from the full purchase, so one
        // player's share does not reduce another's.
        player.GetEconomy().AddResource(ResourceType::Credits, float(double(share) * amount * (1.0 - double(lost))),
                                        ResourceChangeContext::GainedFromCreditTransferDerivatives);
    }
}

float PlayerSystem::GetAlliedIncome(const Entity& player) const
{
    IPlayer& part = GetPlayer(const_cast<Entity&>(player));
    double income = part.GetEconomyRates().GetTotalIncomeValue();
    // The player's own income is already the starting value, so its index is skipped. Peace is
    // asked from this player's side only, and neither occupied slots nor defeat are considered.
    for (int k = 0; k < normalPlayerCount; ++k)
        if (k != part.GetIndex() && normalPlayers[k] && IsAtPeaceWith(part.GetIndex(), k))
            income += GetPlayer(*normalPlayers[k]).GetEconomyRates().GetTotalIncomeValue();
    return float(income);
}

float PlayerSystem::GetHighestAlliedIncome() const
{
    // Starts at 0, which is also the result when every seat is empty.
    float highest = 0.0f;
    for (Entity* player : normalPlayers)
        if (player)
            highest = std::max(highest, GetAlliedIncome(*player));
    return highest;
}

void PlayerSystem::LetGoOfAllEntities()
{
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer& part = GetPlayer(*player);
        part.GetAI().GetMissionManagement().LetGoOfAllEntities();
        part.LetGoOfAllEntities();
    }
}

void PlayerSystem::RemoveEntity(Entity& entity, bool full)
{
    // While the galaxy ends, the players have let go of all but their missions and research subjects, which the ally
    // requests name too.
    if (galaxy.IsEnding())
    {
        const bool isMission = entity.GetIMission();
        if (isMission || entity.GetIResearchSubject())
            for (Entity* player : galaxy.GetEntities(EntityType::Player))
            {
                IPlayer& part = GetPlayer(*player);
                if (isMission)
                    part.GetAI().GetMissionManagement().OnEntityRemoved(entity);
                part.GetResearch().OnEntityDestroyed(entity);
                part.GetAI().GetDiplomacy().GetAllyRequests().OnEntityRemoved(entity);
            }
        if (full && entity.GetIPlayer())
            ForgetPlayer(entity);
        return;
    }
    // Saves the full clean-up for entities that MayBeHeldByPlayers rules out. Mission targets and
    // ally requests are still cleared, because that test does not cover them.
    if (full && !MayBeHeldByPlayers(entity))
    {
        // Most that leave in a fight, which only a mission's target or the request in hand may name.
        for (Entity* player : galaxy.GetEntities(EntityType::Player))
        {
            IPlayer& part = GetPlayer(*player);
            part.GetAI().GetMissionManagement().OnTargetRemoved(entity);
            part.GetAI().GetDiplomacy().GetAllyRequests().OnEntityRemoved(entity);
        }
        return;
    }
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        IPlayer& part = GetPlayer(*player);
        // A dead entity that detaches already leaves the missions; its owner remembers a lost capital ship, and the
        // players' lists let it go once it is destroyed.
        part.GetAI().GetMissionManagement().OnEntityRemoved(entity);
        // With `full` false the entity is still in the galaxy, so the lists, research and ally
        // requests keep it until a later call with `full` true.
        if (!full)
        {
            part.GetShipResurrection().OnCapitalShipDestroyed(entity);
            continue;
        }
        part.OnEntityDestroyed(entity);
        part.GetResearch().OnEntityDestroyed(entity);
        part.GetAI().GetDiplomacy().GetAllyRequests().OnEntityRemoved(entity);
    }
    // The player is dropped from the seats and tables after the loop, once every player's
    // components have handled its leaving.
    if (full && entity.GetIPlayer())
        ForgetPlayer(entity);
}

void PlayerSystem::DropMissionTarget(Entity& entity)
{
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        GetPlayer(*player).GetAI().GetMissionManagement().OnTargetRemoved(entity);
}

void PlayerSystem::ForgetPlayer(Entity& player)
{
    // A player that leaves before the end of the game leaves its index empty rather than move the others'.
    for (Entity*& normalPlayer : normalPlayers)
        if (normalPlayer == &player)
            normalPlayer = nullptr;
    for (Entity*& entry : allPlayers)
        if (entry == &player)
            entry = nullptr;
    npcPlayers.Remove(&player);
    ForgetKeptRelations();
}

void PlayerSystem::OnEntityOwnerChanged(Entity& entity, int previousOwnerIndex)
{
    // Raised before the players are told, so that a safe area asked for during their handling is
    // already seen as out of date.
    ForgetKeptSafeAreas();
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
        GetPlayer(*player).OnOwnerChanged(entity, previousOwnerIndex);
}

float PlayerSystem::GetTotalBountyOnPlayer(int playerIndex, bool includePending) const
{
    float total = 0.0f;
    // Also keeps out -1 for an entity without an owner, so callers may pass an owner index without
    // testing it.
    if (playerIndex < 0 || playerIndex >= normalPlayerCount)
        return total;
    for (Entity* player : normalPlayers)
        if (player)
            total += player->GetIPlayer()->GetEconomy().GetBounty().GetAmountOnPlayer(playerIndex, includePending);
    return total;
}

void PlayerSystem::WriteSyncDump(File& file) const
{
    file.Printf("PlayerSystem:%d\n", 0);
    // Follows the order of the galaxy's Player list, with each player's economy ahead of its
    // computer player's lines.
    for (Entity* player : galaxy.GetEntities(EntityType::Player))
    {
        player->GetIPlayer()->GetEconomy().WriteSyncDump(file);
        player->GetIPlayer()->GetAI().WriteSyncLog(file);
    }
}

void PlayerSystem::Describe(Fields& fields)
{
    // Seats are stored one by one under their own number, empty ones included, so a player returns
    // to the same seat.
    for (int k = 0; k < normalPlayerCount; ++k)
        fields(FormattedLabel("NormalPlayer%d", k), ArchivableEntityPtr(normalPlayers[k], EntityKinds::player));
    // Cleared when reading so that no faction from before the load stays in the list.
    if (fields.IsReading())
        npcPlayers.Clear();
    fields("npcPlayers", ArchivableEntityPtrList(npcPlayers, EntityKinds::player));
    fields.IsReading() ? ReadAllPlayers(fields) : WriteAllPlayers(fields);
}

void PlayerSystem::ReadAllPlayers(Fields& fields)
{
    // The least size bounds the count by the input: with 40 bytes left, at most 10 players of 4
    // bytes could follow. A damaged count is thus caught before the table is sized by it.
    ListReader list(fields.GetArchive(), "allPlayersCount", ListReader::unlimited, leastBytesPerSavedPlayer);
    allPlayers.Clear();
    // Every place exists and is null before the loop, which then fills the entries by index.
    allPlayers.Resize(list.GetCount(), nullptr);
    ForgetKeptRelations();
    while (list.Next())
        fields(FormattedLabel("Player%d", list.GetIndex()),
               ArchivableEntityPtr(allPlayers[list.GetIndex()], EntityKinds::player));
}

void PlayerSystem::WriteAllPlayers(Fields& fields)
{
    // Emptied entries are counted and written as well, so the later players keep their indexes
    // after a load. The count's name and the "Player%d" labels must stay the same as in
    // ReadAllPlayers.
    int count = allPlayers.GetCount();
    fields("allPlayersCount", count);
    for (int i = 0; i < count; ++i)
        fields(FormattedLabel("Player%d", i), ArchivableEntityPtr(allPlayers[i], EntityKinds::player));
}

} // namespace Velk
