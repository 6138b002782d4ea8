/*
 * Keeps the completion flags of the local user's achievements, awards them and builds the texts
 * that describe them. Initialize must come first: it reads the definitions, then the flags, and
 * resolves the definitions' entity names. AwardIfReached compares a value with what GetThreshold
 * finds in the definitions and calls Award, which sets the flag, posts a game event and saves.
 * GetThreshold also feeds the description text, so what the player reads and what is compared come
 * from the same field.
 */
#include "game/session/achievements/Achievements.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/archive/VersionedFileArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/NumberFormat.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "game/entity/EntitySystem.h"
#include "game/session/events/GameEventSystem.h"

namespace Velk
{
namespace
{

// A file of another version is not taken over, so raising this number costs users their completed
// achievements.
constexpr int fileVersion = 8;

/// The completion flags, one line each under the achievement's name.
class AchievementsVersionedFileArchive final : public VersionedFileArchive
{
public:
    // Borrows the array for both directions: reading fills the caller's flags in place and writing
    // takes them as they stand, so nothing has to be copied back.
    explicit AchievementsVersionedFileArchive(EnumArray<AchievementType, Achievements::AchievementInfo>& flags)
        : VersionedFileArchive(FilePath(Achievements::GetFilePath()), ArchiveType::Text, fileVersion), flags(flags)
    {}

private:
    void ReadBody(Archive& archive) override
    {
        Fields fields = Fields::Reading(archive);
        // Labels and order must match those in WriteBody, or a saved file no longer reads back.
        for (const AchievementType type : EnumValues<AchievementType>())
            fields(AchievementTypeToString(type), flags[type].isCompleted);
    }

    void WriteBody(Archive& archive) const override
    {
        Fields fields = Fields::Writing(archive);
        for (const AchievementType type : EnumValues<AchievementType>())
            fields(AchievementTypeToString(type), flags[type].isCompleted);
    }

    EnumArray<AchievementType, Achievements::AchievementInfo>& flags;
};

} // namespace

// isGameRunning is kept as a reference, so a later read sees its value of that moment; the
// variable must outlive this object.
Achievements::Achievements(Galaxy& galaxy, GameEventSystem& events, const bool& isGameRunning)
    : galaxy(galaxy), events(events), isGameRunning(isGameRunning)
{}

void Achievements::Initialize()
{
    // Must precede the loop below, which resolves names that this call reads into the definition.
    LoadDefinitions();
    Load();
    const EntitySystem& entities = EntitySystem::Get();
    for (const EntityDefName* name :
         {&definition.techName, &definition.psiName, &definition.phaseName, &definition.pirateBaseName})
        name->ResolveIndex(entities);
}

void Achievements::LoadDefinitions()
{
    const auto path = FindDataFile(Directory::GameInfo, u"AchievementsDef.AchievementsDef", IfMissing::StaySilent);
    // Without a path the right side is not evaluated: hasDefinitions turns false and the
    // definition keeps what it held, which at first is thresholds of 0.
    hasDefinitions = path && LoadRecord(FilePath(*path), definition).wasOpened;
}

DynamicString Achievements::GetFilePath()
{
    return Directories::Get().GetFilePath(Directory::Setting, u"achievements.achievements");
}

void Achievements::Load()
{
    AchievementsVersionedFileArchive(achievements).Load();
}

void Achievements::Save()
{
    AchievementsVersionedFileArchive(achievements).SaveDefaults();
}

void Achievements::Award(AchievementType type)
{
    // IsValid comes first because it guards the array index. The second test leaves repeated calls
    // without effect, so the same achievement can be reported again with no second message or
    // save.
    if (!IsValid(type) || achievements[type].isCompleted)
        return;
    // Set before Save, which writes the flags as they stand; the other way round this award would
    // be missing from the file.
    achievements[type].isCompleted = true;

    const DynamicString title =
        Format(StringSystem::Get().GetString(u"IDS_GAMEMESSAGE_ACHIEVEMENTCOMPLETED"), GetAchievementNameText(type));
    const DynamicString description = GetAchievementDescriptionText(type);
    events.AddGameEvent(GameEvent::ForAchievement(title, description, int(type)));
    Save();
}

float Achievements::GetCompletedFraction() const
{
    int completed = 0;
    for (const AchievementInfo& info : achievements)
        completed += info.isCompleted ? 1 : 0;
    // Divided as double, since int by int would drop the fraction: 3 completed of 12 give 0.25.
    // The result runs from 0 to 1.
    return float(double(completed) / enumCount<AchievementType>);
}

DynamicString Achievements::GetAchievementNameText(AchievementType type) const
{
    if (!IsValid(type))
        return {};
    return DynamicString(StringSystem::Get().GetString(definition.uiInfo[type].name.View()));
}

DynamicString Achievements::GetAchievementDescriptionText(AchievementType type) const
{
    if (!IsValid(type))
        return {};
    const Threshold threshold = GetThreshold(type);
    // Stays empty for an achievement without a threshold. Declared outside the switch because
    // Format below still needs the text it holds.
    NumberText number;
    switch (threshold.kind)
    {
    case Threshold::Kind::None:
        break;
    case Threshold::Kind::Count:
        // Counts travel as double in Threshold and are turned back here, so that they read as
        // whole numbers.
        number = IntToString(int(threshold.value));
        break;
    case Threshold::Kind::Amount:
        number = FormatNumber(NumberStyle::Nearest, float(threshold.value));
        break;
    case Threshold::Kind::Share:
        number = FormatNumber(NumberStyle::Percent, float(threshold.value));
        break;
    }
    return Format(StringSystem::Get().GetString(definition.uiInfo[type].desc.View()), number.View());
}

Achievements::Threshold Achievements::GetThreshold(AchievementType type) const
{
    using enum AchievementType;
    using Kind = Threshold::Kind;
    const AchievementsDef& d = definition;
    switch (type)
    {
    case HasBuiltSquads:
        // List initialisation rejects an int variable where a double is expected, hence the cast
        // on the int fields; the float fields widen without one.
        return {Kind::Count, double(d.squadsBuilt)};
    case HasDoneQuests:
        return {Kind::Count, double(d.questsCompleted)};
    case HasGivenCredits:
        return {Kind::Amount, d.giveAmountCredits};
    case HasGivenMetal:
        return {Kind::Amount, d.giveAmountMetal};
    case HasGivenCrystal:
        return {Kind::Amount, d.giveAmountCrystal};
    case HasPopulation:
        return {Kind::Amount, d.population};
    case HasMadeTaxIncome:
        return {Kind::Amount, d.taxIncome};
    case HasMadeTradeIncome:
        return {Kind::Amount, d.tradeIncome};
    case HasMadeMetalIncome:
        return {Kind::Amount, d.metalIncome};
    case HasMadeCrystalIncome:
        return {Kind::Amount, d.crystalIncome};
    case HasMadeRefineryIncome:
        return {Kind::Amount, d.refineryIncome};
    case HasUsedCulture:
        return {Kind::Share, d.galaxyCulturePerc};
    case HasBombedPlanet:
        return {Kind::Amount, d.planetBombingDamage};
    case HasKilledFrigates:
        return {Kind::Count, double(d.frigatesKilled)};
    case HasKilledCapitalShips:
        return {Kind::Count, double(d.capitalShipsKilled)};
    case HasKilledModules:
        return {Kind::Count, double(d.modulesKilled)};
    case HasKilledFighters:
        return {Kind::Count, double(d.fightersKilled)};
    case HasKilledPirates:
        return {Kind::Count, double(d.piratesKilled)};
    case HasKilledTradeShips:
        return {Kind::Count, double(d.tradeShipsKilled)};
    case HasKilledRefineryShips:
        return {Kind::Count, double(d.refineryShipsKilled)};
    case HasKilledModuleConstructors:
        return {Kind::Count, double(d.moduleConstructorShipsKilled)};
    case HasColonizedPlanets:
        return {Kind::Count, double(d.planetsColonized)};
    case HasBoughtMetal:
        return {Kind::Amount, d.metalBought};
    case HasSoldMetalToMarket:
        return {Kind::Amount, d.metalSoldToMarket};
    case HasBoughtCrystal:
        return {Kind::Amount, d.crystalBought};
    case HasSoldCrystalToMarket:
        return {Kind::Amount, d.crystalSoldToMarket};
    case HasSoldResourcesToPlayers:
        return {Kind::Amount, d.creditsFromSellingToPlayers};
    case HasIncreasedBounty:
        return {Kind::Amount, d.bountyIncreased};
    default:
        // No threshold: kind None and value 0. AwardIfReached would find 0 reached by any value
        // from 0 up, so a type needs its own case above before it is passed there.
        return {};
    }
}

void Achievements::AwardIfReached(AchievementType type, double value)
{
    if (!hasDefinitions)
        return;
    const Threshold threshold = GetThreshold(type);
    // A share is stored as a fraction while the value to compare comes in percent: a definition of
    // 0.5 asks for 50.0. The other kinds are compared in the unit they are stored in.
    const double needed = threshold.kind == Threshold::Kind::Share ? threshold.value * 100.0 : threshold.value;
    // Squads and pirates count only beyond their thresholds.
    const bool isStrict = type == AchievementType::HasBuiltSquads || type == AchievementType::HasKilledPirates;
    // With a threshold of 10, the strict types need 11 while the others are content with 10. Award
    // ignores a completed type, so a value that stays beyond its threshold can be passed again and
    // again.
    if (isStrict ? value > needed : value >= needed)
        Award(type);
}

} // namespace Velk
