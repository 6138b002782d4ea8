/*
 * Keeps what one player has granted each other player, and derives who is at peace, an enemy, or a
 * partner in trade or vision. A grant is one-sided: an alliance holds when both players' records
 * carry the same type, so the other player's PlayerAlliance is looked up through the galaxy.
 * SetAllianceStatus carries a change through statuses, kept peace, partner lists, hostility and
 * message. A withdrawn peace treaty still counts as peace during a cooldown, and Update must keep
 * running to apply hostility once that ends.
 */
#include "game/player/alliance/PlayerAlliance.h"

#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/entity/ArchivableEntityPtr.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/entitytypes/ships/FrigateDef.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/OrbitSystem.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/IPlayer.h"
#include "game/player/records/PerNormalPlayerArray.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GameClock.h"
#include "game/rules/constants/GameplayConstantsSystem.h"

namespace Velk
{
namespace
{

bool IsNormalPlayer(int playerIndex)
{
    // A negative index turns into a huge unsigned number, so one comparison refuses both ends: -1
    // becomes 4294967295.
    return unsigned(playerIndex) < unsigned(normalPlayerCount);
}

/// A peace treaty withdrawn less than the cooldown ago, whatever holds now.
bool IsBreakRecent(const PlayerAlliance::AllianceStatus& treaty)
{
    // A negative time stands for no break.
    if (treaty.lastBrokenAllianceTime < 0.0f)
        return false;
    const double cooldown = GameplayConstantsSystem::Get().timeForPeaceTreatyCooldown;
    // With a cooldown of 60, say, and a break at 100, time 150 leaves 10 and the break is recent;
    // at 160 nothing is left and it no longer is.
    return float(double(treaty.lastBrokenAllianceTime) + cooldown - GameClock::Get().GetGameTime()) > 0.0f;
}

/// A ship of the trade, which a trade partner lets pass in peace. Only frigates carry cargo.
bool IsCargoShip(Entity& entity)
{
    // The type test must come first: the cast to FrigateDef holds only for a frigate's definition.
    return entity.GetEntityType() == EntityType::Frigate &&
           static_cast<const FrigateDef&>(entity.GetDefinition()).cargoShip.IsCargoShip();
}

} // namespace

bool PlayerAlliance::AllianceStatus::GetIsAllied(bool includePending) const
{
    // The last pending entry decides, whatever isAllied says: a committed true with true and then
    // false pending gives false. The debug switch brings the committed value back.
    if (includePending && !pending.IsEmpty() && !DebugSwitches::Get().forceShowSimulationValues)
        return pending[pending.GetCount() - 1].isAllied;
    return isAllied;
}

// Pending changes are not described, so neither a state that is read nor a checksum takes them in.
void PlayerAlliance::AllianceStatus::Describe(Fields& fields)
{
    fields("isAllied", isAllied);
    fields("lastBrokenAllianceTime", lastBrokenAllianceTime, GameClock::timeBounds);
    fields("forceHandleAllianceChangedWhenTimeExpired", forceHandleAllianceChangedWhenTimeExpired);
}

void PlayerAlliance::PerPlayerInfo::Describe(Fields& fields)
{
    fields.Keyed("%s", statuses);
}

void PlayerAlliance::CreateRecords(int playerCount)
{
    perPlayer.Clear();
    perPlayer.Resize(playerCount);
    ForgetKeptRelations();
}

PlayerAlliance::AllianceStatus* PlayerAlliance::FindStatus(int playerIndex, AllianceType type)
{
    PerPlayerInfo* records = FindRecords(playerIndex);
    return records && IsValid(type) ? &records->statuses[type] : nullptr;
}

const PlayerAlliance::AllianceStatus* PlayerAlliance::FindStatus(int playerIndex, AllianceType type) const
{
    return const_cast<PlayerAlliance&>(*this).FindStatus(playerIndex, type);
}

bool PlayerAlliance::HasAllianceToward(int playerIndex, AllianceType type) const
{
    const AllianceStatus* status = FindStatus(playerIndex, type);
    return status && status->isAllied;
}

bool PlayerAlliance::GetIsAlliedToward(int playerIndex, AllianceType type, bool includePending) const
{
    const AllianceStatus* status = FindStatus(playerIndex, type);
    return status && status->GetIsAllied(includePending);
}

bool PlayerAlliance::HasMutualAlliance(int playerIndex, AllianceType type, bool includePending) const
{
    // This side is asked first; only when it agrees is the other player looked up.
    if (!GetIsAlliedToward(playerIndex, type, includePending))
        return false;
    const PlayerAlliance* other = FindAllianceOf(playerIndex);
    return other && other->GetIsAlliedToward(GetOwnIndex(), type, includePending);
}

bool PlayerAlliance::HasCeaseFireOrPeaceTreaty(int playerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    // Locked teams turn off this answer alone. IsAtPeaceWith does not ask the option and still
    // honours a committed peace.
    if (galaxy && galaxy->GetPlayerSystem().GetGameOptions().areTeamsLocked)
        return false;
    return HasCommittedPeace(playerIndex);
}

bool PlayerAlliance::NeedsCeaseFireFirst(int playerIndex, bool includePending) const
{
    // A treaty that this side has already granted needs no cease-fire any more. Otherwise both
    // sides must have agreed to one.
    if (GetIsAlliedToward(playerIndex, AllianceType::PeaceTreaty, includePending))
        return false;
    return !HasMutualAlliance(playerIndex, AllianceType::CeaseFire, includePending);
}

AllianceChangeResult PlayerAlliance::GetCanChangeAllianceResult(int playerIndex, AllianceType type,
                                                                bool includePending) const
{
    // The first reason that applies is returned, so the order ranks them. A treaty agreed by both
    // passes the cease-fire test, as this side has granted it, and ends at MustGoToWar. Trade and
    // vision meet only the first two tests.
    const Galaxy* galaxy = owner.GetGalaxy();
    if (galaxy && galaxy->GetPlayerSystem().GetGameOptions().areTeamsLocked)
        return AllianceChangeResult::DisabledByGameSettings;
    const Entity* other = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    if (owner.GetIPlayer()->HasLost() || (other && const_cast<Entity*>(other)->GetIPlayer()->HasLost()))
        return AllianceChangeResult::OneOrMorePlayersHasLost;
    if (type == AllianceType::PeaceTreaty && NeedsCeaseFireFirst(playerIndex, includePending))
        return AllianceChangeResult::NeedCeaseFire;
    if ((type == AllianceType::CeaseFire || type == AllianceType::PeaceTreaty) &&
        HasMutualAlliance(playerIndex, type, includePending))
        return AllianceChangeResult::MustGoToWar;
    return AllianceChangeResult::Allowed;
}

bool PlayerAlliance::IsInAllianceBreakGracePeriod(int playerIndex) const
{
    // A peace made again within the cooldown ends the grace period at once, although the break
    // time stays in the record.
    return !HasCommittedPeace(playerIndex) && IsTreatyBreakRecent(playerIndex);
}

bool PlayerAlliance::IsTreatyBreakRecent(int playerIndex) const
{
    const AllianceStatus* treaty = FindStatus(playerIndex, AllianceType::PeaceTreaty);
    return treaty && IsBreakRecent(*treaty);
}

bool PlayerAlliance::IsAtPeaceWith(int playerIndex) const
{
    return IsAtPeaceWith(playerIndex, GetOwnIndex());
}

bool PlayerAlliance::IsAtPeaceWith(int playerIndex, int ownIndex) const
{
    if (playerIndex == IPlayer::noIndex)
        return false;
    // The owner's own index has to be answered here, since FindRecords gives no records for it and
    // it would come out as not at peace.
    if (playerIndex == ownIndex)
        return true;
    // Toward a player of which this one keeps no records there is neither a peace nor a break.
    if (!IsNormalPlayer(playerIndex) || !perPlayer.IsValidIndex(playerIndex))
        return false;
    // Without a committed peace, the grace period is the recent break alone.
    return HasCommittedPeace(playerIndex) || IsBreakRecent(perPlayer[playerIndex].statuses[AllianceType::PeaceTreaty]);
}

bool PlayerAlliance::IsEnemyPlayer(int playerIndex) const
{
    // For noIndex both this and IsAtPeaceWith are false, so neither can stand in for the negation
    // of the other.
    return playerIndex != IPlayer::noIndex && !IsAtPeaceWith(playerIndex);
}

bool PlayerAlliance::IsAtPeaceWithEntity(Entity* entity) const
{
    if (!entity)
        return false;
    // A player entity is judged by its own index, anything else by its owner. An entity with
    // neither part is at peace with nobody.
    if (const IPlayer* player = entity->GetIPlayer())
        return IsAtPeaceWith(player->GetIndex());
    const IPlayerOwned* owned = entity->GetIPlayerOwned();
    return owned && IsAtPeaceWithOwned(*entity, *owned, GetOwnIndex());
}

bool PlayerAlliance::IsAtPeaceWithOwned(Entity& entity, const IPlayerOwned& owned, int ownIndex) const
{
    // Peace goes by the owner as this player sees it. IsEnemyEntity uses GetPlayerIndex only to
    // sort out unowned entities before it comes here.
    const int seenOwner = owned.GetPlayerIndexSeenBy(ownIndex);
    // Trade agreed by both sides lets a cargo ship pass even without a cease-fire or treaty. Other
    // ships of the same player go on to the general test.
    if (IsCargoShip(entity) && HasMutualAlliance(seenOwner, AllianceType::Trade, false))
        return true;
    return IsAtPeaceWith(seenOwner, ownIndex);
}

bool PlayerAlliance::IsEnemyEntity(Entity& entity) const
{
    if (const IPlayer* player = entity.GetIPlayer())
        return player->GetIndex() != IPlayer::noIndex && !IsAtPeaceWith(player->GetIndex());
    const IPlayerOwned* owned = entity.GetIPlayerOwned();
    return owned && owned->GetPlayerIndex() != IPlayer::noIndex && !IsAtPeaceWithOwned(entity, *owned, GetOwnIndex());
}

bool PlayerAlliance::IsSelfOrTradePartner(int playerIndex) const
{
    return playerIndex == GetOwnIndex() || HasMutualAlliance(playerIndex, AllianceType::Trade, false);
}

void PlayerAlliance::SetAllianceStatus(int playerIndex, AllianceType type, bool value)
{
    AllianceStatus* status = FindStatus(playerIndex, type);
    // A repeated value stops here, so withdrawing twice neither restarts the cooldown nor posts a
    // second message.
    if (!status || status->isAllied == value)
        return;
    status->isAllied = value;
    if (!value)
    {
        // A treaty in its cooldown still counts as peace, so the ApplyHostility below comes too
        // early for it. The flag has Update apply hostility again when the cooldown is over.
        status->forceHandleAllianceChangedWhenTimeExpired = true;
        status->lastBrokenAllianceTime = float(GameClock::Get().GetGameTime());
    }
    // Must follow the write and precede ApplyHostility, so that peace asked for from here on is
    // worked out from the new status.
    ForgetKeptRelations();

    // The lists hold mutual partners, so one side's change can add or remove an entry on both
    // sides.
    RefreshPartnerList(type);
    if (PlayerAlliance* other = FindAllianceOf(playerIndex))
        other->RefreshPartnerList(type);
    ApplyHostility();
    PostAllianceChangeMessage(type, playerIndex);
}

// Both sides withdraw, this one first. If both had agreed, the first call still finds the other's
// grant and posts the broken message; the second finds no grant left and stays silent, so each
// type is reported once. An index that names no player, or the owner's own, changes nothing.
void PlayerAlliance::BreakAllAlliancesWith(int playerIndex)
{
    PlayerAlliance* other = FindAllianceOf(playerIndex);
    for (AllianceType type : EnumValues<AllianceType>())
    {
        SetAllianceStatus(playerIndex, type, false);
        if (other)
            other->SetAllianceStatus(GetOwnIndex(), type, false);
    }
}

void PlayerAlliance::Update()
{
    for (int index = 0; index < perPlayer.GetCount(); ++index)
    {
        AllianceStatus& treaty = perPlayer[index].statuses[AllianceType::PeaceTreaty];
        // The flag waits out the grace period. If peace has been agreed again meanwhile, the
        // period counts as over and the flag is cleared on this pass.
        if (!treaty.forceHandleAllianceChangedWhenTimeExpired || IsInAllianceBreakGracePeriod(index))
            continue;
        // Cleared so that the costly refresh runs once for each break and not on every update.
        treaty.forceHandleAllianceChangedWhenTimeExpired = false;
        ApplyHostility();
    }
}

void PlayerAlliance::DescribeState(Fields& fields)
{
    fields.List("playerCount", "player", perPlayer);
    // The kept peace was worked out from the statuses just replaced, so it is dropped after they
    // are read. The partner lists are emptied before their own fields are read.
    if (fields.IsReading())
    {
        ForgetKeptRelations();
        tradePartnerPlayers.Clear();
        shareExternalVisionPlayers.Clear();
        shareInternalVisionPlayers.Clear();
    }
    fields("tradePartnerPlayers", ArchivableEntityPtrList(tradePartnerPlayers, EntityKinds::player));
    fields("shareExternalVisionPlayers", ArchivableEntityPtrList(shareExternalVisionPlayers, EntityKinds::player));
    fields("shareInternalVisionPlayers", ArchivableEntityPtrList(shareInternalVisionPlayers, EntityKinds::player));
}

// Sums the same description that reading uses, so a field added to DescribeState enters the
// checksum too.
std::uint32_t PlayerAlliance::GetCheckSum()
{
    CheckSumArchive archive;
    Fields fields = Fields::Summing(archive);
    DescribeState(fields);
    return archive.GetSum();
}

int PlayerAlliance::GetOwnIndex() const
{
    // The owner must be a player entity, as its player part is used directly.
    return const_cast<Entity&>(owner).GetIPlayer()->GetIndex();
}

const PlayerAlliance* PlayerAlliance::FindAllianceOf(int playerIndex) const
{
    return const_cast<PlayerAlliance&>(*this).FindAllianceOf(playerIndex);
}

PlayerAlliance* PlayerAlliance::FindAllianceOf(int playerIndex)
{
    Galaxy* galaxy = owner.GetGalaxy();
    Entity* player = galaxy ? galaxy->GetPlayerSystem().FindPlayer(playerIndex) : nullptr;
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetAlliance() : nullptr;
}

PlayerAlliance::PerPlayerInfo* PlayerAlliance::FindRecords(int playerIndex)
{
    // With no records for the owner itself, every status toward its own index reads as not allied.
    // Callers that count the owner as a friend, such as IsSelfOrTradePartner, test for it
    // themselves.
    if (!IsNormalPlayer(playerIndex) || playerIndex == GetOwnIndex() || !perPlayer.IsValidIndex(playerIndex))
        return nullptr;
    return &perPlayer[playerIndex];
}

const PlayerAlliance::PerPlayerInfo* PlayerAlliance::FindRecords(int playerIndex) const
{
    return const_cast<PlayerAlliance&>(*this).FindRecords(playerIndex);
}

bool PlayerAlliance::HasCommittedPeace(int playerIndex) const
{
    const Galaxy* galaxy = owner.GetGalaxy();
    // The index test also guards keptPeace, which has one place per normal player.
    if (!galaxy || !IsNormalPlayer(playerIndex))
        return false;
    const std::uint32_t version = galaxy->GetPlayerSystem().GetRelationsVersion();
    // The answers are kept until the player system's relations version differs from the one they
    // were made at, or until this player's own relations are forgotten.
    if (!isPeaceKept || keptPeaceVersion != version)
        KeepPeace(version);
    return keptPeace[playerIndex];
}

// Fills all places in one go, so that a single version covers them. The owner's own place becomes
// false.
void PlayerAlliance::KeepPeace(std::uint32_t version) const
{
    for (int index = 0; index < normalPlayerCount; ++index)
        keptPeace[index] = FindCommittedPeace(index);
    keptPeaceVersion = version;
    isPeaceKept = true;
}

// Both sides must agree to the same type: a cease-fire granted here against only a treaty granted
// there is no peace. Pending changes do not count.
bool PlayerAlliance::FindCommittedPeace(int playerIndex) const
{
    const PerPlayerInfo* ours = FindRecords(playerIndex);
    if (!ours)
        return false;
    const bool isCeaseFireAgreed = ours->statuses[AllianceType::CeaseFire].isAllied;
    const bool isTreatyAgreed = ours->statuses[AllianceType::PeaceTreaty].isAllied;
    // Toward most players this side agrees to neither, and the other player is not looked up.
    if (!isCeaseFireAgreed && !isTreatyAgreed)
        return false;
    const PlayerAlliance* other = FindAllianceOf(playerIndex);
    const PerPlayerInfo* theirs = other ? other->FindRecords(GetOwnIndex()) : nullptr;
    return theirs && ((isCeaseFireAgreed && theirs->statuses[AllianceType::CeaseFire].isAllied) ||
                      (isTreatyAgreed && theirs->statuses[AllianceType::PeaceTreaty].isAllied));
}

void PlayerAlliance::RefreshPartnerList(AllianceType type)
{
    // Cease-fires and peace treaties have no partner list; for them the pointer stays null and
    // nothing is refreshed.
    EntityList* list = nullptr;
    if (type == AllianceType::Trade)
        list = &tradePartnerPlayers;
    else if (type == AllianceType::ExternalVision)
        list = &shareExternalVisionPlayers;
    else if (type == AllianceType::InternalVision)
        list = &shareInternalVisionPlayers;
    Galaxy* galaxy = owner.GetGalaxy();
    if (!list || !galaxy)
        return;
    // Made afresh from the committed statuses of both sides, so both must be written before this
    // runs. The owner never lists itself, as it has no status toward itself.
    list->Clear();
    for (Entity* player : galaxy->GetEntities(EntityType::Player))
        if (HasMutualAlliance(player->GetIPlayer()->GetIndex(), type, false))
            list->PushBack(player);
}

// Peace rests on both sides' records, so a change here can make other players' kept answers stale
// as well. That is why the player system is told in addition to the own flag being cleared.
void PlayerAlliance::ForgetKeptRelations()
{
    isPeaceKept = false;
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetPlayerSystem().ForgetKeptRelations();
}

void PlayerAlliance::ApplyHostility()
{
    Galaxy* galaxy = owner.GetGalaxy();
    if (!galaxy)
        return;
    // Attackers let go of targets that are no longer enemies, and the orbit body records sort
    // their friendly and enemy lists again. Both depend on relations, so this must run after every
    // change of them.
    Galaxy::DropNonEnemyTargets(galaxy->GetAttackers());
    galaxy->GetOrbitSystem().RefreshPlayerOrbitBodyInfos();
}

void PlayerAlliance::PostAllianceChangeMessage(AllianceType type, int playerIndex)
{
    Galaxy* galaxy = owner.GetGalaxy();
    // Nothing below runs unless the viewer hears the events of the player addressed, the
    // listener's call included.
    if (!galaxy || !galaxy->GetViewer().HearsEventsOf(playerIndex))
        return;
    const PlayerAlliance* other = FindAllianceOf(playerIndex);
    const bool mine = HasAllianceToward(playerIndex, type);
    const bool theirs = other && other->HasAllianceToward(GetOwnIndex(), type);
    // With no grant left on either side there is nothing to report, as when an offer that was
    // never answered is withdrawn.
    if (!mine && !theirs)
        return;

    const bool isPeace = type == AllianceType::CeaseFire || type == AllianceType::PeaceTreaty;
    GameEventType event = GameEventType::Invalid;
    StringView format;
    // The statuses after the change tell what happened: both granted is formed, this side alone is
    // offered, and the other side alone means that this side has just withdrawn.
    if (mine && theirs)
    {
        event = isPeace ? GameEventType::AllianceCeaseFireFormed : GameEventType::AllianceOtherFormed;
        format = u"IDS_GAMEMESSAGE_ALLIANCEFORMED";
    }
    else if (mine)
    {
        event = isPeace ? GameEventType::AllianceCeaseFireOffered : GameEventType::AllianceOtherOffered;
        format = u"IDS_GAMEMESSAGE_ALLIANCEOFFERED";
        // Only an offer addressed to the active player reaches the listener, which is given the
        // index of the player offering.
        if (playerIndex == galaxy->GetPlayerSystem().GetActivePlayerIndex())
            galaxy->GetPlayerSystem().GetListener().OnAllianceOffered(GetOwnIndex());
    }
    else
    {
        event = isPeace ? GameEventType::AllianceCeaseFireBroken : GameEventType::AllianceOtherBroken;
        format = u"IDS_GAMEMESSAGE_ALLIANCEBROKEN";
    }
    StringSystem& strings = StringSystem::Get();
    FixedString<512> text;
    text.Format(strings.GetString(format), owner.GetIPlayer()->GetName(),
                strings.GetString(GetAllianceTypeNameStringId(type)));
    // The notice goes to the other player, while the text and the last index name this one as its
    // source.
    galaxy->GetPlayerSystem().GetNotices().RaisePlayerGameEvent(playerIndex, event, text.View(), GetOwnIndex());
}

} // namespace Velk
