#pragma once

#include "engine/foundation/records/Record.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/StringView.h"
#include "game/player/race/records/TauntKind.h"

namespace Velk
{

/// What the computer players of a race can say. The lines are in the string table, under identifiers of the form
/// IDS_TAUNT_<race>_<kind>, to which an underscore and anything else may be added.
class PlayerDiplomacyDef : public Record
{
public:
    void Describe(Fields& fields) override;

    /// Invalid for another race's identifier, and after a report for one of this race that names no kind.
    TauntKind ParseTauntStringId(StringView stringId) const;

    FixedString<256> raceNameParsePrefix;
    FixedString<256> raceNameParsePrefixFallback; ///< A second race name, for lines that races share.
};

} // namespace Velk
