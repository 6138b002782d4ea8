#pragma once

#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/containers/FixedVector.h"
#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/race/records/TauntKind.h"

#include <optional>

namespace Velk
{

/// What the computer players of a race can say. The lines are in the string table, under identifiers of the form
/// IDS_TAUNT_<race>_<kind>, to which an underscore and anything else may be added.
class PlayerDiplomacyDef : public Record
{
public:
    /// Reading also builds the lists of taunts.
    void Describe(Fields& fields) override;

    /// Collects the race's first few lines of each kind from the string table as it is now.
    void BuildTauntLists();

    /// Nothing when the race has no line of the kind. Only the local player sees it, so peers need not agree.
    std::optional<StringView> GetRandomTaunt(TauntKind kind) const;

    /// Invalid for another race's identifier, and after a report for one of this race that names no kind.
    TauntKind ParseTauntStringId(StringView stringId) const;

    FixedString<256> raceNameParsePrefix;
    FixedString<256> raceNameParsePrefixFallback; ///< A second race name, for lines that races share.

private:
    using StringIDVector = FixedVector<int, 7>; ///< Positions in the string table.

    EnumArray<TauntKind, StringIDVector> taunts;
};

} // namespace Velk
