#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/math/Color.h"
#include "engine/foundation/records/Enum.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/StringView.h"

#include <array>
#include <functional>
#include <string_view>

namespace Velk
{

class Entity;
class PlayerSystem;
struct PlayerRankColors;

/// What a line of the chat says and who sent it; each context has its own colour.
enum class ChatTextContext
{
    Invalid = -1,
    GameSystemMessage,
    GameMessageToAllSent,
    GameMessageToAllReceived,
    GameMessageToAlliesSent,
    GameMessageToAlliesReceived,
    GameMessageToOneSent,
    GameMessageToOneReceived,
    GameMessageToOneAllySent,
    GameMessageToOneAllyReceived,
    NOXSentChannelMessage,
    NOXReceivedChannelMessage,
    NOXSentFriendMessage,
    NOXReceivedFriendMessage,
    NOXSentWhisper,
    NOXSentWhisperFailed,
    NOXReceivedWhisper,
    NOXServerMessage,
    NOXJoinedChannel,
    NOXChannelAddedPlayer,
    NOXChannelRemovedPlayer,
    NOXFriendLoggedIn,
    NOXFriendLoggedOut,
    NOXFriendChangedChannel,
    IgnoreNameAdded,
    IgnoreNameRemoved,
    Count
};

constexpr EnumNames<ChatTextContext> NamesOf(ChatTextContext)
{
    return {"GameSystemMessage",
            "GameMessageToAllSent",
            "GameMessageToAllReceived",
            "GameMessageToAlliesSent",
            "GameMessageToAlliesReceived",
            "GameMessageToOneSent",
            "GameMessageToOneReceived",
            "GameMessageToOneAllySent",
            "GameMessageToOneAllyReceived",
            "NOXSentChannelMessage",
            "NOXReceivedChannelMessage",
            "NOXSentFriendMessage",
            "NOXReceivedFriendMessage",
            "NOXSentWhisper",
            "NOXSentWhisperFailed",
            "NOXReceivedWhisper",
            "NOXServerMessage",
            "NOXJoinedChannel",
            "NOXChannelAddedPlayer",
            "NOXChannelRemovedPlayer",
            "NOXFriendLoggedIn",
            "NOXFriendLoggedOut",
            "NOXFriendChangedChannel",
            "IgnoreNameAdded",
            "IgnoreNameRemoved"};
}

/// The context's name; empty for a value that is no context.
std::string_view GetChatTextContextName(ChatTextContext context);

/// What a line of a unit's orders in the galaxy shows; each kind has a base colour and the colour of the pulse that
/// runs along it.
enum class TravelLineKind
{
    Invalid = -1,
    Moving,
    Hyperspacing,
    Attacking,
    TargetPosition,
    ArbitraryPosition,
    ArbitraryPositionOnPlane,
    ArbitraryPositionPlaneOffset,
    RallyPoint,
    Count
};

constexpr EnumNames<TravelLineKind> NamesOf(TravelLineKind)
{
    return {"Moving",
            "Hyperspacing",
            "Attacking",
            "TargetPosition",
            "ArbitraryPosition",
            "ArbitraryPositionOnPlane",
            "ArbitraryPositionPlaneOffset",
            "RallyPoint"};
}

/// The blinking underlays of busy icons, a Min and a Max colour for each state, between which they blink.
enum class BusyUnderlay
{
    Invalid = -1,
    AttackingMin,
    AttackingMax,
    MovingMin,
    MovingMax,
    HyperspacingMin,
    HyperspacingMax,
    DockingMin,
    DockingMax,
    PingMin,
    PingMax,
    PlanetCultureTakeOverWarningMin,
    PlanetCultureTakeOverWarningMax,
    PlanetCultureTakeOverNotificationMin,
    PlanetCultureTakeOverNotificationMax,
    PlanetHyperspaceBlockedMin,
    PlanetHyperspaceBlockedMax,
    CursorOverGameEventMin,
    CursorOverGameEventMax,
    RalliedToMin,
    RalliedToMax,
    WarningMin,
    WarningMax,
    Count
};

constexpr EnumNames<BusyUnderlay> NamesOf(BusyUnderlay)
{
    return {"AttackingMin",
            "AttackingMax",
            "MovingMin",
            "MovingMax",
            "HyperspacingMin",
            "HyperspacingMax",
            "DockingMin",
            "DockingMax",
            "PingMin",
            "PingMax",
            "PlanetCultureTakeOverWarningMin",
            "PlanetCultureTakeOverWarningMax",
            "PlanetCultureTakeOverNotificationMin",
            "PlanetCultureTakeOverNotificationMax",
            "PlanetHyperspaceBlockedMin",
            "PlanetHyperspaceBlockedMax",
            "CursorOverGameEventMin",
            "CursorOverGameEventMax",
            "RalliedToMin",
            "RalliedToMax",
            "WarningMin",
            "WarningMax"};
}

/// The underlay's name; empty for a value that is no underlay.
std::string_view GetBusyUnderlayColorName(BusyUnderlay underlay);

enum class TravelGridContext
{
    Invalid = -1,
    SolarSystem,
    Planet,
    Count
};

constexpr EnumNames<TravelGridContext> NamesOf(TravelGridContext)
{
    return {"SolarSystem", "Planet"};
}

enum class PlanetRange
{
    Invalid = -1,
    HyperspaceStart,
    HyperspaceVisibility,
    Count
};

constexpr EnumNames<PlanetRange> NamesOf(PlanetRange)
{
    return {"HyperspaceStart", "HyperspaceVisibility"};
}

enum class PipColor
{
    Invalid = -1,
    Selected,
    SubSelected,
    BandBoxed,
    Count
};

constexpr EnumNames<PipColor> NamesOf(PipColor)
{
    return {"Selected", "SubSelected", "BandBoxed"};
}

/// The named colours of the in-game interface, the overlays of the galaxy view, the info cards and several screens,
/// all read from "colors.color". Nothing supplies a default: a colour that the file lacks stays transparent black.
/// The getters that scale an alpha multiply the colour's own by it, unless they say that the argument replaces it.
class HUDColor : public GlobalSystem<HUDColor>, public Record
{
public:
    static constexpr int playerColorCount = 10;
    static constexpr int loadBarColorCount = 3;
    static constexpr int barGlowAnimatedColorCount = 9;
    static constexpr int colorCount = 144;
    static constexpr StringView fileName = u"colors.color";

    /// Every colour transparent black.
    HUDColor();

    void Describe(Fields& fields) override;

    /// Reads "colors.color" of the data folder "Window". A file that is missing or no archive changes nothing, and a
    /// colour that it lacks keeps its value.
    void Load();

    /// Where a reload is announced: the chat window's line for the game system.
    using Announce = std::function<void(StringView message)>;

    /// Has WatchedFiles load the file again whenever it changes, and announce it.
    void WatchFile(Announce announce);

    Color GetPositiveColor(float alpha) const { return Scaled(positive, alpha); }
    Color GetNegativeColor(float alpha) const { return Scaled(negative, alpha); }
    Color GetWarningColor(float alpha) const { return Scaled(warning, alpha); }
    Color GetHighlightColor(float alpha) const { return Scaled(highlight, alpha); }
    Color GetNormalColor(float alpha) const { return Scaled(normal, alpha); }
    Color GetSubValueColor(float alpha) const { return Scaled(subValue, alpha); }
    Color GetMaxAllianceActivePlayerColor(float alpha) const { return Scaled(maxAllianceActivePlayer, alpha); }
    Color GetMaxAllianceFriendlyColor(float alpha) const { return Scaled(maxAllianceFriendly, alpha); }
    Color GetMaxAllianceEnemyColor(float alpha) const { return Scaled(maxAllianceEnemy, alpha); }

    /// Positive above 0, else the sub-value colour.
    Color GetSignColor(float value, float alpha) const;

    /// Players 0 to 9 take the colour chosen in their lobby slot, any other index the non-player factions' colour.
    /// A colour index outside the ten, from a save or a peer, gives the unknown colour.
    Color GetPlayerColor(const PlayerSystem& players, int playerIndex, float alpha) const;

    /// The colour of a lobby slot's colour index; the unknown colour for an index outside the ten.
    Color GetSlotColor(int colorIndex, float alpha) const;

    /// By how the player stands to the local player, from the pair's minimum at t = 0 to its maximum at 1. The alpha
    /// replaces the colour's own.
    Color GetPlayerRelationColor(const PlayerSystem& players, int playerIndex, float t, float alpha) const;

    /// The relation colour of the entity's owner as the local player sees it; no owner counts as neutral.
    Color GetEntityRelationColor(const PlayerSystem& players, const Entity* entity, float t, float alpha) const;

    /// The relation colour while "ShowTeamColors" is on, else the player's colour.
    Color GetPlayerDisplayColor(const PlayerSystem& players, int playerIndex, float alpha) const;
    Color GetEntityDisplayColor(const PlayerSystem& players, const Entity* entity, float alpha) const;

    /// The ranks' colours: the hull gradient from the last rank to the first, and the sub-value colour for a first
    /// rank that every ranked player shares.
    PlayerRankColors GetRankColors() const;

    /// From minHull through middleHull at 0.5 to maxHull at 1; `t` is not clamped.
    Color GetHullColor(float t, float alpha) const;

    /// The hull colour of the entity's share of its maximum hull points; more than its maximum goes beyond maxHull.
    Color GetEntityHullColor(const Entity& entity, float alpha) const;

    Color GetShieldsColor(float t, float alpha) const;
    Color GetAntiMatterColor(float t, float alpha) const;
    Color GetConstructionColor(float t, float alpha) const;
    Color GetDeconstructionColor(float t, float alpha) const;

    /// Colours 0 to 1 over the first half of the progress and 1 to 2 over the second; progress beyond 0 to 1 takes
    /// the nearer end.
    Color GetLoadBarProgressColor(float progress, float alpha) const;

    Color GetTravelGridPlanetColor() const { return travelGridColors[TravelGridContext::Planet]; }
    Color GetHyperspaceStartRangeColor(float alpha) const
    {
        return Scaled(planetRangeColors[PlanetRange::HyperspaceStart], alpha);
    }
    Color GetAbilityRangeColor(float alpha) const { return Scaled(abilityRangeColor, alpha); }
    Color GetMarketBuyPriceColor(float alpha) const { return Scaled(marketBuyPriceColor, alpha); }
    Color GetMarketSellPriceColor(float alpha) const { return Scaled(marketSellPriceColor, alpha); }

    /// The colour with its alpha multiplied.
    static Color Scaled(const Color& color, float alpha) { return color.WithAlpha(float(double(color.alpha) * alpha)); }

    Color positive = transparent;
    Color negative = transparent;
    Color notAvailable = transparent;
    Color highlight = transparent;
    Color warning = transparent;
    Color unknownColor = transparent;
    Color normal = transparent;
    Color normalInverted = transparent;
    Color subValue = transparent;
    std::array<Color, playerColorCount> playerColors;
    Color npcColor = transparent;
    EnumArray<ChatTextContext, Color> chatTextContextColors;
    Color minAllianceActivePlayer = transparent;
    Color maxAllianceActivePlayer = transparent;
    Color minAllianceNeutral = transparent;
    Color maxAllianceNeutral = transparent;
    Color minAllianceFriendly = transparent;
    Color maxAllianceFriendly = transparent;
    Color minAllianceEnemy = transparent;
    Color maxAllianceEnemy = transparent;
    Color minHull = transparent;
    Color middleHull = transparent;
    Color maxHull = transparent;
    Color minShields = transparent;
    Color maxShields = transparent;
    Color minAntiMatter = transparent;
    Color maxAntiMatter = transparent;
    Color minPlanetHealth = transparent;
    Color maxPlanetHealth = transparent;
    Color minConstruction = transparent;
    Color maxConstruction = transparent;
    Color minDeconstruction = transparent;
    Color maxDeconstruction = transparent;
    Color minUpgradePlanetModuleLevel = transparent;
    Color maxUpgradePlanetModuleLevel = transparent;
    Color researchPoints = transparent;
    Color researchExperience = transparent;
    Color researchUpgradePercentage = transparent;
    Color windowTextEnabled = transparent;
    Color windowTextDisabled = transparent;
    Color windowTextHighlighted = transparent;
    EnumArray<TravelGridContext, Color> travelGridColors;
    Color connectionColor = transparent;
    Color wormholeConnectionColor = transparent;
    Color cultureConnectionColor = transparent;
    EnumArray<TravelLineKind, Color> travelLineBaseColors;
    EnumArray<TravelLineKind, Color> travelLinePulseColors;
    EnumArray<PlanetRange, Color> planetRangeColors;
    EnumArray<BusyUnderlay, Color> busyUnderlayColors;
    Color fancyBandBoxOutlineColor = transparent;
    std::array<Color, loadBarColorCount> loadBarProgressColors;
    Color barOutlineColor = transparent;
    Color barGlowColor = transparent;
    std::array<Color, barGlowAnimatedColorCount> barGlowAnimatedColors;
    EnumArray<PipColor, Color> pipColors;
    Color textListSelectionBackdropColor = transparent;
    Color textListSelectionBorderColor = transparent;
    Color attackRangeColor = transparent;
    Color abilityRangeColor = transparent;
    Color empireWindowBackdropColor = transparent;
    Color marketBuyPriceColor = transparent;
    Color marketSellPriceColor = transparent;

private:
    static constexpr Color transparent = {0.0f, 0.0f, 0.0f, 0.0f};
};

} // namespace Velk
