#pragma once

#include "game/infocards/InfoCardDef.h"
#include "game/infocards/InfoCardEnvironment.h"
#include "game/infocards/InfoCardLayout.h"
#include "game/infocards/InfoCardTranscript.h"

#include <string>
#include <vector>

namespace Velk
{

/// A card that a test builds by hand for the players, on a layout of cards that starts at zero and that the test sets
/// field by field, with the transcript of what was built.
struct TranscribedInfoCard
{
    explicit TranscribedInfoCard(const PlayerSystem& players) : environment{def, players} {}

    InfoCardDef def;
    InfoCardEnvironment environment;
    InfoCardMarkupCache markup;
    InfoCardTranscript transcript;
    InfoCardLayout layout{environment, markup, 0, 0, 1.0f, false, {}, 0, &transcript};
};

/// A card as lines of words: "title Name [number]", "row ID [value] [value]", "text Words", "gap".
std::vector<std::string> DescribeInfoCard(const InfoCardTranscript& transcript);

/// The same with the HUD colours of the card at full alpha marked after a row's identifier, after each value and
/// after "text": + positive, - negative, ~ subValue, ! highlight; other colours go unmarked.
std::vector<std::string> DescribeInfoCardInColours(const InfoCardTranscript& transcript);

} // namespace Velk
