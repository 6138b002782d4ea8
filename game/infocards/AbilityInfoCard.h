#pragma once

#include "game/infocards/BuffValueLines.h"

namespace Velk
{

class Entity;
class IAbility;
struct BuffLevelFloatTable;
struct InfoCardLayout;

/// The part of an entity's card that tells what an ability does: whom it may be used on, in one sentence; its costs,
/// cooldown, range, targets, duration and repetitions; then the effects of every buff that it applies, directly or
/// through other buffs, each buff once. An upgrade preview shows each value beside that of the next level.
class AbilityInfoCard
{
public:
    AbilityInfoCard(InfoCardLayout& card, Entity& ability, bool isUpgradePreview);

    void Build();

    /// The table's values at the ability's level, and at the next one on a preview.
    BuffLevelValues GetLevelValues(const BuffLevelFloatTable& table) const;

    /// -1 unless the card previews an upgrade that the ability can still take.
    int GetNextLevel() const;

private:
    void AddTargetFilterText();
    void AddAntiMatterCostLine(bool& added);
    void AddResourceCostLine();
    void AddCooldownLine(bool& added);
    void AddRangeLine(bool& added);
    void AddMaxTargetsLine(bool& added);
    void AddDurationLine(bool& duration);
    void AddExpiryTimeLine(bool& added);
    void AddPeriodicActionCountLine(bool& added);
    void AddBuffSections();

    void AddValueLine(bool& added, const BuffLevelFloatTable& table, StringView stringId);
    int GetLevel() const;

    InfoCardLayout& card;
    Entity& ability;
    const IAbility& part;
    bool isUpgradePreview = false;
};

} // namespace Velk
