#pragma once

#include "engine/foundation/text/StringView.h"
#include "game/player/records/AllianceType.h"
#include "game/units/ships/ShipNotices.h"
#include "tests/support/ComputerPlayersTest.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Velk
{

class PlayerDiplomacyAI;

/// Seeds the simulation stream so that the next weighted pick among the quests of data/, none of which constrains its
/// receiver, falls on the definition.
void SeedQuestPick(std::u16string_view definition);

/// The taunts that reach the local user, as speaker and line.
class RecordedTaunts final : public ShipNotices
{
public:
    void ShowTaunt(int speakerIndex, StringView line) override { lines.emplace_back(speakerIndex, line); }

    std::vector<std::pair<int, std::u16string>> lines;
};

/// Player 0 is the local user's, a human's; players 1 to 3 are computers that have met everyone. The other seats are
/// open. The taunts are recorded.
class DiplomacyTest : public ComputerPlayersTest
{
protected:
    static constexpr int human = 0;
    static constexpr int computerCount = 3;

    DiplomacyTest();
    ~DiplomacyTest() override;

    PlayerDiplomacyAI& DiplomacyOf(int index);

    /// The game clock stands at that game time; the galaxy does not run.
    static void SetGameTime(double seconds);

    /// The player's side of the alliance toward the other.
    void Agree(int playerIndex, int otherIndex, AllianceType type, bool agrees = true);
    bool Agrees(int playerIndex, int otherIndex, AllianceType type);

    /// Teams are locked, or free again: the game option that forbids every change of alliance.
    void SetTeamsLocked(bool locked);

    /// The player's income in credits per second, as the economy pass would have collected it from planet taxes.
    void SetIncome(int playerIndex, float credits);

    /// The line of the generic string table entry of that taunt kind.
    static std::u16string Line(const char* kind);

    RecordedTaunts taunts;
};

} // namespace Velk
