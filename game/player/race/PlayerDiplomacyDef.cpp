/*
 * Finds the taunts of one race in the string table and picks among them at random. Reading the
 * record fills the prefixes and then the lists, which hold, for each kind, table positions and not
 * text. A pick therefore looks the text up in the table as it is at that moment.
 */
#include "game/player/race/PlayerDiplomacyDef.h"

#include "engine/foundation/math/RandomStreams.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/StringSystem.h"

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
    // The last word has no underscore after it, so one more than its size would pass the end: for
    // "A_B" the first call leaves "B", the second leaves nothing.
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

} // namespace

void PlayerDiplomacyDef::Describe(Fields& fields)
{
    fields("raceNameParsePrefix", raceNameParsePrefix);
    fields("raceNameParsePrefixFallback", raceNameParsePrefixFallback);
    // The prefixes must be read before this, because parsing compares each identifier with them.
    if (fields.IsReading())
        BuildTauntLists();
}

void PlayerDiplomacyDef::BuildTauntLists()
{
    // Starting from empty lists keeps a second build from adding the same positions again.
    taunts = {};
    const auto entries = StringSystem::Get().GetEntries();
    for (int position = 0; position < std::ssize(entries); ++position)
    {
        const StringView id = entries[position].id;
        if (id.find(tauntMarker) == StringView::npos)
            continue;
        if (const TauntKind kind = ParseTauntStringId(id); IsValid(kind))
            taunts[kind].PushBack(position);
    }
}

std::optional<StringView> PlayerDiplomacyDef::GetRandomTaunt(TauntKind kind) const
{
    if (!IsValid(kind) || taunts[kind].IsEmpty())
        return std::nullopt;

    const StringIDVector& positions = taunts[kind];
    const int position = positions[RandomStreams::Get().presentation.GetInt(0, positions.GetCount() - 1)];

    // The table may have been reloaded, and be shorter now.
    const auto entries = StringSystem::Get().GetEntries();
    if (position >= std::ssize(entries))
        return std::nullopt;
    return entries[position].value.View();
}

TauntKind PlayerDiplomacyDef::ParseTauntStringId(StringView stringId) const
{
    stringId.remove_prefix(std::min(tauntMarker.size(), stringId.size()));
    const StringView race = TakeWord(stringId);
    // "IDS_TAUNT_A_B_2" gives race "A" and kind "B", and the rest goes unread. Testing the race
    // first keeps other races' identifiers from reaching the kind lookup.
    if (raceNameParsePrefix != race && raceNameParsePrefixFallback != race)
        return TauntKind::Invalid;
    return EnumFromString<TauntKind>(TakeWord(stringId));
}

} // namespace Velk
