#pragma once

#include "engine/foundation/math/Color.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/infocards/InfoCardStringInfo.h"

#include <initializer_list>

namespace Velk
{

class Entity;
class PlayerSystem;
struct InfoCardEnvironment;
struct InfoCardLayout;

/// What every section of an entity's card reads: the card, the entity, and what the card was opened for. It lives
/// for one build of the card.
struct EntityInfoCardContext
{
    EntityInfoCardContext(InfoCardLayout& card, Entity& entity, Entity* planet, bool isUpgradePreview, int actionId,
                          int actionParameter);

    const InfoCardEnvironment& GetEnvironment() const;
    const PlayerSystem& GetPlayers() const;

    /// -1 while there is none.
    int GetLocalPlayerIndex() const;
    Entity* GetLocalPlayer() const;

    // The card's colours, with its alpha.
    Color GetNormalColor() const;
    Color GetPositiveColor() const;
    Color GetNegativeColor() const;
    Color GetHighlightColor() const;
    Color GetSubValueColor() const;

    /// A row of the identifier's marked-up text in the colour, white unless given, with the values in their own.
    void AddRow(StringView stringId, std::initializer_list<InfoCardStringInfo> values = {}) const;
    void AddRowInColor(StringView stringId, const Color& colour,
                       std::initializer_list<InfoCardStringInfo> values = {}) const;
    void AddCategoryGap() const;

    InfoCardLayout& card;
    Entity& entity;
    Entity* planet = nullptr;      ///< The planet that would build the definition shown.
    bool isUpgradePreview = false; ///< An ability as it will be once its next level is bought.
    bool isPrototype = false;      ///< A definition's prototype, in no galaxy.
    bool isOwnedByLocalPlayer = false;
    bool isVisibleToLocalPlayer = false;
    float alpha = -1.0f;
    int actionId = -1;
    int actionParameter = -1;
};

/// The card of one entity, live or a definition's prototype: a fixed order of sections, each of which decides from the
/// entity's features whether it writes. The measuring and the drawing build take the same decisions.
void BuildEntityInfoCard(EntityInfoCardContext& context);

/// Items of the texts that cards show.
InfoCardStringInfo MakeInfoCardTextItem(StringView text, const Color& colour);
InfoCardStringInfo MakeInfoCardStringIdItem(StringView stringId, const Color& colour);

/// A number in the format, as "%d" of a whole number or "%.0f" of a float.
template<class Number>
InfoCardStringInfo MakeInfoCardNumberItem(FormatText format, Number value, const Color& colour)
{
    FixedString<64> text;
    text.Format(format, value);
    return MakeInfoCardTextItem(text, colour);
}

/// A fraction as whole percent: 0.5 shows "50%".
InfoCardStringInfo MakeInfoCardPercentItem(float fraction, const Color& colour);

/// The text of a string identifier, or the string tables' substitute, reported once.
StringView GetInfoCardText(StringView stringId);

} // namespace Velk
