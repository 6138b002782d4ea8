#include "game/player/race/PlayerDiplomacyDef.h"

#include "engine/foundation/records/Fields.h"

#include <algorithm>

namespace Velk
{
namespace
{

constexpr StringView tauntMarker = u"IDS_TAUNT_";

/// Takes the text up to the next underscore off the front, and that underscore with it.
StringView TakeWord(StringView& text)
{
    const StringView word = text.substr(0, text.find(u'_'));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

} // namespace

void PlayerDiplomacyDef::Describe(Fields& fields)
{
    fields("raceNameParsePrefix", raceNameParsePrefix);
    fields("raceNameParsePrefixFallback", raceNameParsePrefixFallback);
}

TauntKind PlayerDiplomacyDef::ParseTauntStringId(StringView stringId) const
{
    stringId.remove_prefix(std::min(tauntMarker.size(), stringId.size()));
    const StringView race = TakeWord(stringId);
    if (raceNameParsePrefix != race && raceNameParsePrefixFallback != race)
        return TauntKind::Invalid;
    return EnumFromString<TauntKind>(TakeWord(stringId));
}

} // namespace Velk
