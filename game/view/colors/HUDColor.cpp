/*
 * Binds the HUD's colours to their labels in the colour file and picks or blends them by game
 * state. The constructor fills the arrays, Load runs the record's fields over the file, and
 * WatchFile repeats that on the global object when the file changes. Getters return colours by
 * value, so a reload reaches a caller only when it asks again. Player colours go from player index
 * to lobby slot to colour index, while relation colours depend on the local player's standing; the
 * display getters choose between the two by a setting.
 */
#include "game/view/colors/HUDColor.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/Settings.h"
#include "engine/services/WatchedFiles.h"
#include "game/entity/Entity.h"
#include "game/entity/IPlayerOwned.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/player/rankings/PlayerRanking.h"
#include "game/rules/LocalPlayer.h"
#include "game/units/combat/IDamage.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace Velk
{
namespace
{

/// The load bar's gradient has two segments, each over half the progress.
constexpr float loadBarSegmentShare = 0.5f;
// Three colours bound two segments: segment s runs from colour s to colour s + 1.
constexpr int loadBarSegmentCount = HUDColor::loadBarColorCount - 1;

// Makes one field per enum value and puts the value's name into the label, so "pipColor:%s"
// becomes "pipColor:Selected". Changing a text in NamesOf therefore changes which entry of the
// file is read.
template<class Enum>
void DescribeNamed(Fields& fields, const char* format, EnumArray<Enum, Color>& colors)
{
    for (Enum value : EnumValues<Enum>())
        fields(FormattedLabel(format, EnumName(value)), colors[value]);
}

// Numbers start at 0: the ten player colours are "playerColor:0" to "playerColor:9".
template<std::size_t count>
void DescribeNumbered(Fields& fields, const char* format, std::array<Color, count>& colors)
{
    for (int i = 0; i < int(count); ++i)
        fields(FormattedLabel(format, i), colors[i]);
}

template<class Container>
void Clear(Container& colors, const Color& color)
{
    std::fill(colors.begin(), colors.end(), color);
}

// Asked anew for each colour, so a changed setting shows at the next call.
bool AreTeamColorsShown()
{
    return Settings::Get().GetBool(SettingKey::ShowTeamColors);
}

/// The owner as the local player sees it; -1 for none.
int GetVisibleOwner(const Entity* entity)
{
    // A null entity and one that has no IPlayerOwned both end as -1. The cast is needed because
    // the query is not const; the result is only read.
    const IPlayerOwned* owned = entity ? const_cast<Entity*>(entity)->GetIPlayerOwned() : nullptr;
    return owned ? owned->GetVisiblePlayerIndex(LocalPlayer::Get().GetIndex()) : -1;
}

} // namespace

// The check comes first because Invalid and Count have no text in NamesOf.
std::string_view GetChatTextContextName(ChatTextContext context)
{
    return IsValid(context) ? EnumName(context) : std::string_view();
}

std::string_view GetBusyUnderlayColorName(BusyUnderlay underlay)
{
    return IsValid(underlay) ? EnumName(underlay) : std::string_view();
}

// The single colours have initialisers in the header and the arrays have none, so each array is
// filled here. A new array needs its own line to start transparent.
HUDColor::HUDColor()
{
    Clear(playerColors, transparent);
    Clear(chatTextContextColors, transparent);
    Clear(travelGridColors, transparent);
    Clear(travelLineBaseColors, transparent);
    Clear(travelLinePulseColors, transparent);
    Clear(planetRangeColors, transparent);
    Clear(busyUnderlayColors, transparent);
    Clear(loadBarProgressColors, transparent);
    Clear(barGlowAnimatedColors, transparent);
    Clear(pipColors, transparent);
}

// The labels are what the file is matched by, and some differ from their members, such as
// "unknown" for unknownColor. With the arrays written out, the fields come to 144, the value of
// colorCount, so adding or removing a colour changes that number too.
void HUDColor::Describe(Fields& fields)
{
    fields("positive", positive);
    fields("negative", negative);
    fields("notAvailable", notAvailable);
    fields("highlight", highlight);
    fields("warning", warning);
    fields("unknown", unknownColor);
    fields("normal", normal);
    fields("normalInverted", normalInverted);
    fields("subValue", subValue);
    DescribeNumbered(fields, "playerColor:%d", playerColors);
    fields("playerColor:NPC", npcColor);
    DescribeNamed(fields, "chatTextContext:%s", chatTextContextColors);
    fields("minAllianceActivePlayer", minAllianceActivePlayer);
    fields("maxAllianceActivePlayer", maxAllianceActivePlayer);
    fields("minAllianceNeutral", minAllianceNeutral);
    fields("maxAllianceNeutral", maxAllianceNeutral);
    fields("minAllianceFriendly", minAllianceFriendly);
    fields("maxAllianceFriendly", maxAllianceFriendly);
    fields("minAllianceEnemy", minAllianceEnemy);
    fields("maxAllianceEnemy", maxAllianceEnemy);
    fields("minHull", minHull);
    fields("middleHull", middleHull);
    fields("maxHull", maxHull);
    fields("minShields", minShields);
    fields("maxShields", maxShields);
    fields("minAntiMatter", minAntiMatter);
    fields("maxAntiMatter", maxAntiMatter);
    fields("minPlanetHealth", minPlanetHealth);
    fields("maxPlanetHealth", maxPlanetHealth);
    fields("minConstruction", minConstruction);
    fields("maxConstruction", maxConstruction);
    fields("minDeconstruction", minDeconstruction);
    fields("maxDeconstruction", maxDeconstruction);
    fields("minUpgradePlanetModuleLevel", minUpgradePlanetModuleLevel);
    fields("maxUpgradePlanetModuleLevel", maxUpgradePlanetModuleLevel);
    fields("researchPoints", researchPoints);
    fields("researchExperience", researchExperience);
    fields("researchUpgradePercentage", researchUpgradePercentage);
    fields("windowTextEnabled", windowTextEnabled);
    fields("windowTextDisabled", windowTextDisabled);
    fields("windowTextHighlighted", windowTextHighlighted);
    DescribeNamed(fields, "travelGridColor:%s", travelGridColors);
    fields("connectionColor", connectionColor);
    fields("wormholeConnectionColor", wormholeConnectionColor);
    fields("cultureConnectionColor", cultureConnectionColor);
    DescribeNamed(fields, "travelLineBaseColor:%s", travelLineBaseColors);
    DescribeNamed(fields, "travelLinePulseColor:%s", travelLinePulseColors);
    DescribeNamed(fields, "planetRangeColor:%s", planetRangeColors);
    DescribeNamed(fields, "isBusyEntityUnderlayColor:%s", busyUnderlayColors);
    fields("fancyBandBoxOutlineColor", fancyBandBoxOutlineColor);
    DescribeNumbered(fields, "loadBarProgressColor:%d", loadBarProgressColors);
    fields("barOutlineColor", barOutlineColor);
    fields("barGlowColor", barGlowColor);
    DescribeNumbered(fields, "barGlowAnimatedColor:%d", barGlowAnimatedColors);
    DescribeNamed(fields, "pipColor:%s", pipColors);
    fields("textListSelectionBackdropColor", textListSelectionBackdropColor);
    fields("textListSelectionBorderColor", textListSelectionBorderColor);
    fields("attackRangeColor", attackRangeColor);
    fields("abilityRangeColor", abilityRangeColor);
    fields("empireWindowBackdropColor", empireWindowBackdropColor);
    fields("marketBuyPriceColor", marketBuyPriceColor);
    fields("marketSellPriceColor", marketSellPriceColor);
}

void HUDColor::Load()
{
    if (const std::optional<DynamicString> path = FindDataFile(Directory::Window, fileName))
        LoadRecord(FilePath(*path), *this);
}

// The path is looked up once, at the call. If no file is found then, no watch is set, and a file
// added later is not noticed until this is called again.
void HUDColor::WatchFile(Announce announce)
{
    // The lambda captures nothing and asks for the global object when it runs, so the watch keeps
    // no pointer to this one.
    if (const std::optional<DynamicString> path = FindDataFile(Directory::Window, fileName, IfMissing::StaySilent))
        WatchForReload(*path, ReloadAlways([](StringView) { Get().Load(); }), "Colors Reloaded: %s",
                       std::move(announce));
}

// Both 0 and -5 give subValue; the negative colour plays no part here.
Color HUDColor::GetSignColor(float value, float alpha) const
{
    return Scaled(value > 0.0f ? positive : subValue, alpha);
}

// The index finds a slot and the slot's colorIndex finds the colour: if player 2 has chosen colour
// 7, the result is playerColors[7].
Color HUDColor::GetPlayerColor(const PlayerSystem& players, int playerIndex, float alpha) const
{
    const PlayerSetupSlot* slot = players.GetCurrentSetup().FindSlot(playerIndex);
    if (!slot)
        return Scaled(npcColor, alpha);
    return GetSlotColor(slot->colorIndex, alpha);
}

Color HUDColor::GetSlotColor(int colorIndex, float alpha) const
{
    // std::array does not check its index, so 10 and above and negative values have to be turned
    // away before the lookup.
    if (colorIndex < 0 || colorIndex >= playerColorCount)
        return Scaled(unknownColor, alpha);
    return Scaled(playerColors[colorIndex], alpha);
}

// The order of the cases matters. -1 is settled before any comparison of players, and the local
// player is settled before the peace test, so that test is not asked about a player and itself.
// Whoever remains is an enemy.
Color HUDColor::GetPlayerRelationColor(const PlayerSystem& players, int playerIndex, float t, float alpha) const
{
    const int localIndex = players.GetActivePlayerIndex();
    Color color = unknownColor;
    // With no active player there is nobody to stand in relation to, so the empty statement keeps
    // unknownColor, whatever the index.
    if (!players.GetActivePlayer())
        ;
    else if (playerIndex == -1)
        color = Color::Lerp(minAllianceNeutral, maxAllianceNeutral, t);
    else if (playerIndex == localIndex)
        color = Color::Lerp(minAllianceActivePlayer, maxAllianceActivePlayer, t);
    else if (players.IsAtPeaceWith(localIndex, playerIndex))
        color = Color::Lerp(minAllianceFriendly, maxAllianceFriendly, t);
    else
        color = Color::Lerp(minAllianceEnemy, maxAllianceEnemy, t);
    // Replaces the alpha instead of scaling it: a file alpha of 0.5 with an argument of 1 gives 1,
    // where Scaled would give 0.5.
    return color.WithAlpha(alpha);
}

Color HUDColor::GetEntityRelationColor(const PlayerSystem& players, const Entity* entity, float t, float alpha) const
{
    return GetPlayerRelationColor(players, GetVisibleOwner(entity), t, alpha);
}

Color HUDColor::GetPlayerDisplayColor(const PlayerSystem& players, int playerIndex, float alpha) const
{
    if (AreTeamColorsShown())
        return GetPlayerRelationColor(players, playerIndex, 1.0f, alpha);
    // Differs from GetPlayerColor, where an index without a slot takes the non-player factions'
    // colour.
    if (playerIndex == -1)
        return Scaled(unknownColor, alpha);
    // The inner call gets 1 so that the alpha is applied once: a colour's alpha of 0.8 with an
    // argument of 0.5 gives 0.4, not 0.2.
    return Scaled(GetPlayerColor(players, playerIndex, 1.0f), alpha);
}

Color HUDColor::GetEntityDisplayColor(const PlayerSystem& players, const Entity* entity, float alpha) const
{
    if (AreTeamColorsShown())
        return GetEntityRelationColor(players, entity, 1.0f, alpha);
    // The owner is the one the local player sees, as in GetEntityRelationColor, so both settings
    // of the team colours go by the same player.
    const int owner = GetVisibleOwner(entity);
    if (owner == -1)
        return Scaled(unknownColor, alpha);
    return Scaled(GetPlayerColor(players, owner, 1.0f), alpha);
}

PlayerRankColors HUDColor::GetRankColors() const
{
    // Filled by position, so the order has to follow the members of PlayerRankColors.
    return {minHull, middleHull, maxHull, subValue};
}

Color HUDColor::GetHullColor(float t, float alpha) const
{
    return Scaled(Color::Lerp3(minHull, middleHull, maxHull, t), alpha);
}

Color HUDColor::GetEntityHullColor(const Entity& entity, float alpha) const
{
    const IDamage* damage = const_cast<Entity&>(entity).GetIDamage();
    const float maxHull = damage ? damage->GetMaxHullPoints() : 0.0f;
    // `damage` is read only when the maximum is above 0, which also means that it is not null;
    // otherwise the share is 0 and the result minHull. 150 of 200 points give 0.75, halfway from
    // middleHull to maxHull. The local maxHull is a number of points and hides the colour of that
    // name.
    const float share = maxHull > 0.0f ? float(double(damage->GetCurrentHullPoints()) / maxHull) : 0.0f;
    return GetHullColor(share, alpha);
}

Color HUDColor::GetShieldsColor(float t, float alpha) const
{
    return Scaled(Color::Lerp(minShields, maxShields, t), alpha);
}

Color HUDColor::GetAntiMatterColor(float t, float alpha) const
{
    return Scaled(Color::Lerp(minAntiMatter, maxAntiMatter, t), alpha);
}

Color HUDColor::GetConstructionColor(float t, float alpha) const
{
    return Scaled(Color::Lerp(minConstruction, maxConstruction, t), alpha);
}

Color HUDColor::GetDeconstructionColor(float t, float alpha) const
{
    return Scaled(Color::Lerp(minDeconstruction, maxDeconstruction, t), alpha);
}

Color HUDColor::GetLoadBarProgressColor(float progress, float alpha) const
{
    // The clamp also keeps the array index in range. At most 1 the loop stops at segment 1, whose
    // upper colour is the last, 2; a progress of 1.2 would reach segment 2 and ask for colour 3.
    const float p = Clamp(progress, 0.0f, 1.0f);
    int segment = 0;
    // A progress of exactly 0.5 stays in segment 0 and gets u = 1, which is colour 1, just as
    // segment 1 would begin.
    while (segment < loadBarSegmentCount && double(segment + 1) * loadBarSegmentShare < p)
        ++segment;
    // The share within the segment: 0.75 lies in segment 1, and (0.75 - 0.5) / 0.5 = 0.5 is midway
    // between colours 1 and 2.
    const float u = Clamp(float((double(p) - double(segment) * loadBarSegmentShare) / loadBarSegmentShare), 0.0f, 1.0f);
    return Scaled(Color::Lerp(loadBarProgressColors[segment], loadBarProgressColors[segment + 1], u), alpha);
}

} // namespace Velk
