/*
 * Runs a capital ship's growth: experience and bought levels, the ability points that levels
 * bring, and the ship's resistance to culture. Earned, bought and directly set levels all go
 * through SetExperienceLevel, which settles the purchase queue, hands out points and rescales
 * hull, shields and antimatter. CanUpgradeAbility and CanQueuePurchasedLevel only answer and
 * notify, while SpendAbilityPoint and ChangeQueuedPurchasedLevel make the change, so a caller asks
 * first. Experience is a running total across levels, and one timer serves the level at the head
 * of the queue.
 */
#include "game/units/ships/ICapitalShip.h"

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/File.h"
#include "engine/foundation/math/CheckSum.h"
#include "engine/foundation/math/Scalar.h"
#include "engine/foundation/records/CheckSumArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/services/StringSystem.h"
#include "game/abilities/IAbility.h"
#include "game/abilities/IAbilityContainer.h"
#include "game/abilities/IAbilityDefinition.h"
#include "game/abilities/IAntiMatterPool.h"
#include "game/entity/Entity.h"
#include "game/entity/EntitySystem.h"
#include "game/entity/IChild.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/PlanetNotices.h"
#include "game/planets/PlayerRelations.h"
#include "game/player/IPlayer.h"
#include "game/player/stats/PlayerStats.h"
#include "game/rules/DebugSwitches.h"
#include "game/rules/GalaxyViewer.h"
#include "game/rules/GameClock.h"
#include "game/rules/StatisticBounds.h"
#include "game/rules/constants/GameplayConstantsSystem.h"
#include "game/rules/records/PercentModifier.h"
#include "game/units/combat/IDamage.h"
#include "game/units/ships/ICapitalShipDefinition.h"

#include <algorithm>
#include <cmath>

namespace Velk
{
namespace
{

constexpr int levelCount = ICapitalShip::maxExperienceLevel + 1;
constexpr int noticeTextCapacity = 512;

/// The record of the level table for a level, which may come from a saved game and lie outside it.
const CapitalShipData::PerExperienceLevelData& GetLevelData(int level)
{
    const CapitalShipData& constants = GameplayConstantsSystem::Get().capitalShipData;
    return constants.experienceLevelData[std::size_t(Clamp(level, 0, ICapitalShip::maxExperienceLevel))];
}

/// The share that the value holds of its maximum; 0 when there is no maximum.
float GetShare(float value, float maximum)
{
    return maximum > 0.0f ? float(double(value) / maximum) : 0.0f;
}

// Null for a ship without an owning player; queue changes then go ahead without payment or refund,
// while CanQueuePurchasedLevel refuses.
PlayerEconomy* GetOwnerEconomy(Entity& ship)
{
    Entity* player = GetOwnerPlayer(&ship);
    IPlayer* part = player ? player->GetIPlayer() : nullptr;
    return part ? &part->GetEconomy() : nullptr;
}

bool ShowsPendingChanges(bool includePending)
{
    return includePending && !DebugSwitches::Get().forceShowSimulationValues;
}

StringView GetAbilityDisplayName(const IAbility& ability)
{
    return StringSystem::Get().GetString(ability.GetDefinition().nameStringID.View());
}

} // namespace

ICapitalShip::ICapitalShip(Entity& owner, const ICapitalShipDefinition& definition)
    : owner(owner), definition(definition), purchaseTimer(ArchivableTimer::Started())
{}

// The rate for the ship's level is scaled by research, then by the body it orbits: 2 with a
// research factor of 1.5 gives 3, and a neutral planet's multiplier of 0.5 makes that 1.5. An
// owned planet that is no enemy's, or no orbit body at all, leaves the rate as it is; a ship
// without an owner protects nothing.
float ICapitalShip::GetCultureProtectRate(const PlayerRelations& players) const
{
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    if (ownerIndex == -1)
        return 0.0f;
    const float research = PercentModifierFactor(players.GetResearchFloatModifier(
        ownerIndex, ResearchFloatModifierType::CapitalShipCultureProtectRateAdjustment));
    const float rate = float(double(definition.cultureProtectRate.GetValue(experienceLevel)) * research);

    const IChild* child = owner.GetIChild();
    Entity* body = child ? child->GetOrbitBody() : nullptr;
    if (!body)
        return rate;
    const CapitalShipData& constants = GameplayConstantsSystem::Get().capitalShipData;
    if (GetOwnerPlayerIndex(body) == -1)
        return float(double(rate) * constants.neutralPlanetCultureRepelRateMultiplier);
    if (players.IsEnemyEntity(ownerIndex, *body))
        return float(double(rate) * constants.enemyPlanetCultureRepelRateMultiplier);
    return rate;
}

float ICapitalShip::GetCultureProtectRateAgainst(int playerIndex, const PlayerRelations& players) const
{
    if (players.IsAtPeaceWith(GetOwnerPlayerIndex(&owner), playerIndex))
        return 0.0f;
    return GetCultureProtectRate(players);
}

void ICapitalShip::OnBuilt(int ownerPlayerIndex)
{
    // The owner comes first, because the level gained below raises its notice for that player.
    if (IPlayerOwned* owned = owner.GetIPlayerOwned())
        owned->SetPlayerIndex(ownerPlayerIndex);
    if (IDamage* damage = owner.GetIDamage())
    {
        // The points are filled before the first level is set: SetExperienceLevel keeps shares, so
        // a full ship stays full.
        damage->SetHullAndShieldPoints(damage->GetMaxHullPoints(), damage->GetMaxShieldPoints());
        if (damage->GetMaxHullPoints() <= 0.0f)
            damage->Kill();
    }
    if (IAntiMatterPool* pool = owner.GetIAntiMatterPool())
        pool->AddAntiMatter(pool->GetMaxAntiMatter());
    if (experienceLevel < 0)
    {
        SetExperienceLevel(0, false);
        experiencePoints = 0.0f;
    }
    ++unspentAbilityPoints.value;
    if (IAbilityContainer* abilities = owner.GetIAbilityContainer())
        abilities->CreateAbilities(false);
}

void ICapitalShip::AddExperience(float amount)
{
    if (experienceLevel >= maxExperienceLevel)
        return;
    PlayerStats::AddMiscStat(&owner, PlayerMiscStat::CapitalShipExperience, amount);
    experiencePoints += amount;
    // Experience is a total, not a count within the level, so one gain can pass several levels: 80
    // plus 200 makes 280, which passes needs of 100 and 250. Stepping one level at a time lets
    // each settle the queue and raise its own notice.
    while (experienceLevel < maxExperienceLevel &&
           experiencePoints >= GetLevelData(experienceLevel).experienceNeededForNextLevel)
        SetExperienceLevel(experienceLevel + 1, false);
}

// The order matters here: queued purchases are settled and the shares measured under the old
// level, then the level changes, then the shares are applied to the new maximums. The experience
// is left to the caller, which is why RaiseToLevel and CompletePurchasedLevel set it afterwards.
void ICapitalShip::SetExperienceLevel(int newLevel, bool isPurchased)
{
    const int delta = newLevel - experienceLevel;
    if (isPurchased)
        PlayerStats::AddMiscStat(&owner, PlayerMiscStat::CapitalShipLevelsPurchased, float(delta));
    // An earned level uses up a queued one and refunds it; a bought level uses up its own without
    // a refund. A lower level has a negative delta and leaves the queue alone.
    for (int gained = 0; gained < delta && queuedPurchasedLevels.value > 0; ++gained)
        ConsumeQueuedLevel(!isPurchased);

    IDamage* damage = owner.GetIDamage();
    IAntiMatterPool* pool = owner.GetIAntiMatterPool();
    const float hullShare = damage ? GetShare(damage->GetCurrentHullPoints(), damage->GetMaxHullPoints()) : 0.0f;
    float shieldShare = 0.0f;
    if (damage)
    {
        const float maxShield = damage->GetMaxShieldPoints();
        shieldShare = maxShield > 0.0f ? GetShare(damage->GetCurrentShieldPoints(), maxShield) : maxShield;
    }
    const float antiMatterShare = pool ? GetShare(pool->GetAntiMatter(), pool->GetMaxAntiMatter()) : 0.0f;

    experienceLevel = newLevel;
    // Going from level 3 to 5 adds 2 points; a drop takes points away.
    unspentAbilityPoints.value += delta;

    if (GetViewerOf(owner).HearsEventsOf(GetOwnerPlayerIndex(&owner)))
    {
        FixedString<noticeTextCapacity> text;
        text.GetBuffer().Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_CAPITALSHIPLEVELEDUP"),
                                GetEntityName(owner), newLevel + 1);
        RaiseGameEvent(GameEventType::CapitalShipLevelUp, text.View());
    }

    if (damage)
    {
        // A hull of 600 out of 1000 holds a share of 0.6, so a new maximum of 1200 makes it 720.
        const float hull = float(double(damage->GetMaxHullPoints()) * hullShare);
        damage->SetHullAndShieldPoints(hull, float(double(damage->GetMaxShieldPoints()) * shieldShare));
        if (hull <= 0.0f)
            damage->Kill();
    }
    // The pool is given a change, not an amount: 50 of 200 becomes 75 of 300 by adding 25.
    if (pool)
        pool->AddAntiMatter(float(double(pool->GetMaxAntiMatter()) * antiMatterShare - pool->GetAntiMatter()));

    if (Galaxy* galaxy = owner.GetGalaxy())
    {
        const CapitalShipData& levels = GameplayConstantsSystem::Get().capitalShipData;
        galaxy->GetEntityEffects().PlayPassingEffect(owner, levels.levelUpEffectName, levels.levelUpEffectSoundID);
    }
}

// Takes the head off the queue and restarts the timer for the level behind it. It prices the
// current level, so it must run before experienceLevel changes.
void ICapitalShip::ConsumeQueuedLevel(bool refund)
{
    // A level reached before its purchase time ran out gives back what was not yet trained of the current level's
    // price; a bought level that completes gives back nothing. Experience past the next level leaves that price at
    // nothing, never below it, so that gaining a level never costs credits.
    PlayerEconomy* economy = refund ? GetOwnerEconomy(owner) : nullptr;
    const float price = std::max(GetLevelPurchasePrice(experienceLevel), 0.0f);
    if (economy)
        economy->Refund(Price(price, 0.0f, 0.0f), GetPurchaseLevelProgress(), nullptr);
    // This follows the refund, because progress reads 0 with an empty queue and a restarted timer
    // loses the time already trained.
    --queuedPurchasedLevels.value;
    purchaseTimer.Start();
}

int ICapitalShip::GetUnspentAbilityPoints(bool includePending) const
{
    return unspentAbilityPoints.Get(ShowsPendingChanges(includePending));
}

// The first check that fails decides both the status and the notice, so an ability at its maximum
// reports that even when no points are left.
AbilityUpgradeStatus ICapitalShip::CanUpgradeAbility(int abilityIndex, bool notify, bool includePending) const
{
    const IAbilityContainer* abilities = owner.GetIAbilityContainer();
    const IAbility* ability = abilities ? abilities->FindAbilityPart(abilityIndex) : nullptr;
    if (!ability)
        return AbilityUpgradeStatus::NoAbility;

    StringSystem& strings = StringSystem::Get();
    FixedString<noticeTextCapacity> text;
    const IAbilityDefinition& definition = ability->GetDefinition();
    const int level = ability->GetLevel(includePending);
    // Ability levels count from 0, so with a maxNumLevels of 3 the highest is 2.
    if (level >= definition.maxNumLevels - 1)
    {
        if (notify)
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ABILITYUPGRADEALREADYMAXLEVEL"),
                                    GetAbilityDisplayName(*ability));
            RaiseGameEvent(GameEventType::AbilityUpgradeAlreadyMaxLevel, text.View());
        }
        return AbilityUpgradeStatus::AtMaxLevel;
    }

    // The next level picks the entry, so an ability at -1 reads entry 0. The ship level found
    // there counts from 0, hence the added 1 in the notice.
    const int requiredLevel = level + 1 < 0 ? 0 : ToInt(definition.minExperienceLevelRequired.GetValue(level + 1));
    if (requiredLevel > experienceLevel)
    {
        if (notify)
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_ABILITYUPGRADEREQUIRESHIGHERLEVEL"),
                                    GetEntityName(owner), requiredLevel + 1, GetAbilityDisplayName(*ability));
            RaiseGameEvent(GameEventType::AbilityUpgradeRequiresHigherLevel, text.View());
        }
        return AbilityUpgradeStatus::LevelTooLow;
    }

    if (GetUnspentAbilityPoints(includePending) == 0)
    {
        if (notify)
            RaiseGameEvent(GameEventType::AbilityUpgradeNoUnspentPoints,
                           strings.GetString(u"IDS_GAMEMESSAGE_ABILITYUPGRADENOUNSPENTPOINTS"));
        return AbilityUpgradeStatus::NoUnspentPoints;
    }
    return AbilityUpgradeStatus::Allowed;
}

// Looks only at the ability and its own maximum; the ship's level and the points left are for
// CanUpgradeAbility to answer beforehand.
AbilityUpgradeStatus ICapitalShip::SpendAbilityPoint(int abilityIndex)
{
    IAbilityContainer* abilities = owner.GetIAbilityContainer();
    IAbility* ability = abilities ? abilities->FindAbilityPart(abilityIndex) : nullptr;
    if (!ability)
        return AbilityUpgradeStatus::NoAbility;
    if (ability->GetLevel(false) >= ability->GetDefinition().maxNumLevels - 1)
        return AbilityUpgradeStatus::AtMaxLevel;

    ability->RaiseLevel();
    --unspentAbilityPoints.value;
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetShipNotices().RefreshSelection(owner);
    if (Entity* player = GetOwnerPlayer(&owner))
    {
        const Entity& abilityEntity = *abilities->GetAbilities()[abilityIndex];
        player->GetIPlayer()->RecordAbilityUpgrade(
            abilityEntity.GetDefinition().GetName().ResolveIndex(EntitySystem::Get()));
    }
    return AbilityUpgradeStatus::Allowed;
}

int ICapitalShip::GetQueuedPurchasedLevels(bool includePending) const
{
    return queuedPurchasedLevels.Get(ShowsPendingChanges(includePending));
}

bool ICapitalShip::CanQueuePurchasedLevel(bool notify, bool includePending, const PlayerRelations& players) const
{
    const int ownerIndex = GetOwnerPlayerIndex(&owner);
    const float research =
        players.GetResearchFloatModifier(ownerIndex, ResearchFloatModifierType::CapitalShipMaxTrainableLevel);
    // Research sets how high levels can be bought, rounded down and kept within the table: 3.7
    // allows level 3.
    const int maxLevel = std::min(ToInt(std::floor(research)), maxExperienceLevel);

    StringSystem& strings = StringSystem::Get();
    FixedString<noticeTextCapacity> text;
    if (experienceLevel >= maxLevel)
    {
        if (notify)
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_SHIPUPGRADEALREADYMAXLEVEL"),
                                    GetEntityName(owner));
            RaiseGameEvent(GameEventType::ShipUpgradeAlreadyMaxLevel, text.View());
        }
        return false;
    }
    // Queued levels count as reached: with a limit of 4, a level 2 ship with 2 queued gets no
    // more.
    const int queued = GetQueuedPurchasedLevels(includePending);
    if (experienceLevel + queued >= maxLevel)
    {
        if (notify)
        {
            text.GetBuffer().Format(strings.GetString(u"IDS_GAMEMESSAGE_SHIPUPGRADEALREADYQUEUEDMAXLEVEL"),
                                    GetEntityName(owner));
            RaiseGameEvent(GameEventType::ShipUpgradeAlreadyQueuedMaxLevel, text.View());
        }
        return false;
    }

    const PlayerEconomy* economy = GetOwnerEconomy(owner);
    if (!economy)
        return false;
    Galaxy* galaxy = owner.GetGalaxy();
    EconomyNotices* notices = notify && galaxy ? &galaxy->GetPlayerSystem().GetNotices() : nullptr;
    return economy->CanAfford(Price(GetLevelPurchasePrice(experienceLevel + queued), 0.0f, 0.0f), includePending,
                              notices);
}

void ICapitalShip::ChangeQueuedPurchasedLevel(bool increase)
{
    PlayerEconomy* economy = GetOwnerEconomy(owner);
    int& queued = queuedPurchasedLevels.value;
    if (increase)
    {
        if (experienceLevel + queued >= levelCount)
            return;
        if (economy)
            economy->Pay(Price(GetLevelPurchasePrice(experienceLevel + queued), 0.0f, 0.0f),
                         ResourceChangeContext::LostToCapitalShipLevelPurchase);
        // Only the first level in the queue starts the timer; later ones wait until
        // ConsumeQueuedLevel restarts it for them.
        if (++queued == 1)
            purchaseTimer.Start();
        return;
    }

    if (queued == 0)
        return;
    // Levels leave from the end of the queue and just the head is in training, so trained time
    // matters to the refund only when one level is left.
    const float builtFraction = queued == 1 ? GetPurchaseLevelProgress() : 0.0f;
    if (economy)
        economy->Refund(Price(GetLevelPurchasePrice(experienceLevel + std::max(queued - 1, 0)), 0.0f, 0.0f),
                        builtFraction, nullptr);
    --queued;
}

void ICapitalShip::RaiseToLevel(int level)
{
    SetExperienceLevel(level, false);
    // Moves the total to the level's start, so that the next AddExperience counts from there
    // rather than from an old total.
    experiencePoints = GetLevelStartExperience(level);
}

float ICapitalShip::GetLevelStartExperience(int level)
{
    return level <= 0 ? 0.0f : GetLevelData(level - 1).experienceNeededForNextLevel;
}

// Experience already gained toward the next level lowers the price of the current one: with a
// start of 200, a need of 600 and 300 held, a quarter is done and a price of 1000 falls to 750.
// Later levels cost their full price, and a span of 0 gives no reduction.
float ICapitalShip::GetLevelPurchasePrice(int level) const
{
    const float price = GetLevelData(level).upgradePriceForNextLevel;
    if (level != experienceLevel)
        return price;
    const double start = GetLevelStartExperience(level);
    const double span = double(GetLevelData(level).experienceNeededForNextLevel) - start;
    const double progress = span > 0.0 ? (double(experiencePoints) - start) / span : 0.0;
    return float(double(price) * (1.0 - progress));
}

float ICapitalShip::GetLastQueuedLevelPrice(bool includePending) const
{
    return GetLevelPurchasePrice(experienceLevel + std::max(GetQueuedPurchasedLevels(includePending) - 1, 0));
}

// The trained share of the head of the queue: 30 of a time of 120 gives 0.25. It has no upper cap,
// so it can pass 1 before the level is completed.
float ICapitalShip::GetPurchaseLevelProgress() const
{
    if (queuedPurchasedLevels.value == 0)
        return 0.0f;
    const float time = GameplayConstantsSystem::Get().capitalShipData.purchaseNextLevelTime;
    if (time <= 0.0f || DebugSwitches::Get().instantBuildTimes)
        return 1.0f;
    return float(double(purchaseTimer.GetElapsedTime()) / time);
}

void ICapitalShip::CompletePurchasedLevel()
{
    // An empty queue has a progress of 0 and ends here; one call completes at most one level.
    if (GetPurchaseLevelProgress() < 1.0f)
        return;
    SetExperienceLevel(experienceLevel + 1, true);
    // A ship that held 300 of the 600 it needed now stands at exactly 600, the start of its new
    // level.
    experiencePoints = GetLevelStartExperience(experienceLevel);
}

void ICapitalShip::CheckExperienceOfLevel(const UIDMap::ReadPlace& experiencePlace) const
{
    if (experienceLevel >= maxExperienceLevel)
        return;
    const float needed = GetLevelData(experienceLevel).experienceNeededForNextLevel;
    const float start = GetLevelStartExperience(experienceLevel);
    // A total equal to the level's start passes, because RaiseToLevel and CompletePurchasedLevel
    // leave it there even where the table's next need is no higher. Anything else is only
    // reported, and the value stays as read.
    if (experiencePoints < needed || experiencePoints == start)
        return;
    const UIDMap::PlaceOfReport place(experiencePlace);
    ReportError("ExperiencePoints is %g, where level %d holds less than the %g that it needs for the next\n",
                experiencePoints, experienceLevel, needed);
}

bool ICapitalShip::IsHighestLevelInList(std::span<Entity* const> ships) const
{
    // A tie counts against this ship, while null, the ship itself and ships of other kinds are
    // skipped, so an empty list gives true.
    return std::ranges::none_of(ships, [&](Entity* ship) {
        const ICapitalShip* other = ship && ship != &owner ? ship->GetICapitalShip() : nullptr;
        return other && other->experienceLevel >= experienceLevel;
    });
}

void ICapitalShip::RaiseGameEvent(GameEventType type, StringView text) const
{
    if (Galaxy* galaxy = owner.GetGalaxy())
        galaxy->GetShipNotices().RaiseGameEvent(GetOwnerPlayerIndex(&owner), type, text, &owner);
}

void ICapitalShip::DescribeState(Fields& fields)
{
    // Gained by the play, as a statistic is.
    fields("ExperiencePoints", experiencePoints, statisticBounds);
    // Noted right after the experience is read, so that a report points there, though the check
    // must wait until the level is read too.
    const UIDMap::ReadPlace experiencePlace = fields.IsReading() ? UIDMap::ReadPlace::Here() : UIDMap::ReadPlace{};
    // The level table's records hold what each level gives: a level beyond them would grow the ship without end. A
    // ship has a point to spend when it is made and one for each level.
    fields("ExperienceLevel", experienceLevel, NotNegativeUpTo(maxExperienceLevel));
    if (fields.IsReading())
        CheckExperienceOfLevel(experiencePlace);
    fields("UnspentAbilityPoints", unspentAbilityPoints.value, NotNegativeUpTo(levelCount));
    fields("QueuedPurchasedLevels", queuedPurchasedLevels.value, NotNegativeUpTo(maxExperienceLevel));
    // Files hold the timer itself, while the checksum takes just its elapsed time.
    if (!fields.IsSumming())
        fields.Nested("PurchaseNextLevelTimer", [&] { purchaseTimer.Describe(fields, GameClock::timeBounds); });
    fields.SumOnly(purchaseTimer.GetElapsedTime());
    fields("m_isHyperspaceIllusion", isHyperspaceIllusion);
    fields("m_isKing", isKing);
    fields("m_IsAutoSpendAbilityPointsEnabled", isAutoSpendAbilityPointsEnabled);
}

std::uint32_t ICapitalShip::GetCheckSum()
{
    CheckSumArchive sums;
    Fields fields = Fields::Summing(sums);
    // The sum runs through the same description as reading and writing, so a field added there
    // joins the checksum too.
    DescribeState(fields);
    return sums.GetSum();
}

void ICapitalShip::WriteSyncText(File& file)
{
    // Experience and the timer are printed as checksums, not as amounts, so two logs can be
    // compared for equality but the numbers say nothing of size.
    file.Printf("ExP:%d ExL:%d UAP:%d QPL:%d PNLT:%d IHI:%d IK:%d IASAP:%d\n",
                int(CalculateCheckSumOfFloat(experiencePoints)), experienceLevel, unspentAbilityPoints.value,
                queuedPurchasedLevels.value, int(CalculateCheckSumOfTimeSince(purchaseTimer)),
                int(isHyperspaceIllusion), int(isKing), int(isAutoSpendAbilityPointsEnabled));
}

} // namespace Velk
