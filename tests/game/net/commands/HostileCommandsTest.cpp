/*
 * Checks that commands with unacceptable values are refused while the same commands with good
 * values work. The main test is a table: a row builds a command in a hostile and an honest form
 * and names a value to watch, and one loop sends both forms as player 0 and compares that value.
 * The rows run in order on one galaxy, so what an honest form changes is still there for the rows
 * below. A second test does the same for saved game names, with a session that records the names
 * that get through.
 */
#include "game/entity/Entity.h"
#include "game/entity/IName.h"
#include "game/entity/IParent.h"
#include "game/net/commands/SaveGameCommand.h"
#include "game/net/commands/fleets/ChangeMarketCommand.h"
#include "game/net/commands/fleets/ChangePlayerBountyCommand.h"
#include "game/net/commands/fleets/RenameEntityCommand.h"
#include "game/net/commands/fleets/RequestAllianceChangeCommand.h"
#include "game/net/commands/orders/SetCapitalShipsMoveToTargetCommand.h"
#include "game/net/commands/players/TradeResourceCommand.h"
#include "game/net/commands/requests/IncreaseCapitalAbilityLevelCommand.h"
#include "game/net/commands/settings/ChangeSquadRequestCommand.h"
#include "game/net/commands/settings/LaunchOrDockSquadCommand.h"
#include "game/net/commands/settings/ToggleCapitalShipItemCommand.h"
#include "game/net/commands/settings/ToggleScuttleCapitalShipCommand.h"
#include "game/player/IPlayer.h"
#include "game/player/alliance/PlayerAlliance.h"
#include "game/player/economy/PlayerEconomy.h"
#include "game/units/combat/IScuttle.h"
#include "game/units/orders/IOrder.h"
#include "game/units/ships/ICapitalShip.h"
#include "game/units/squads/ISquadOwner.h"
#include "tests/game/net/commands/CommandsTest.h"
#include "tests/support/SquadsTest.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

namespace Velk
{
namespace
{

// Comparisons such as less than or greater than are false for this value, so a plain test for a
// negative amount doesn't catch it. That is why it has rows of its own beside the negative
// amounts.
constexpr float notANumber = std::numeric_limits<float>::quiet_NaN();

/// Remembers the saved games that the commands ask for.
class SavingSession final : public CommandSession
{
public:
    // Makes a string of its own from the view, so the record doesn't depend on how long the
    // command's text lives.
    void SaveGame(StringView name, int /*senderPlayerIndex*/) override { names.push_back(std::u16string(name)); }

    std::vector<std::u16string> names;
};

class HostileCommandsTest : public CommandsTest
{
protected:
    // Players 1 and 2 get resources as well, because hostile rows name them as the one who pays.
    // With nothing to take, such a command would change nothing even if it were accepted, and the
    // row would prove nothing.
    HostileCommandsTest()
    {
        for (int player = 0; player < 3; ++player)
            GetPlayer(player).GetEconomy().AddResource(ResourceType::Credits, 1000.0f);
        for (int player = 0; player < 3; ++player)
            GetPlayer(player).GetEconomy().AddResource(ResourceType::Metal, 1000.0f);
    }

    float GetCredits(int player) { return GetPlayer(player).GetEconomy().GetResource(ResourceType::Credits); }
    float GetMetal(int player) { return GetPlayer(player).GetEconomy().GetResource(ResourceType::Metal); }
};

/// Player 0 sends each command. The hostile form must leave the watched value as it is, and the honest form, sent
/// after it, must change it: so the row shows that the command works and that only the hostile value was refused.
struct HostileCase
{
    const char* name;
    // Called once with true and once with false, and builds a new command each time.
    std::function<std::unique_ptr<Command>(bool hostile)> make;
    // Gives a double so that balances, counts and flags fit one type. It is read three times in a
    // row: before, after the hostile form and after the honest one.
    std::function<double()> watch;
};

// The caller names the class, which also settles the type of the auto parameter in the lambda it
// passes. The fill runs before Make returns, so that lambda may capture by reference.
template<class Class>
std::unique_ptr<Command> Make(const std::function<void(Class&)>& fill)
{
    auto command = std::make_unique<Class>();
    fill(*command);
    return command;
}

TEST_F(HostileCommandsTest, NoHostileValueActsWhereTheHonestOneDoes)
{
    Entity& ownShip = CreateShip(capitalShipName, 0, {0.0f, 0.0f, 0.0f});
    Entity& foreignShip = CreateShip(capitalShipName, 1, {900.0f, 0.0f, 0.0f});
    Entity& target = CreateShip(frigateName, 0, {5000.0f, 0.0f, 0.0f});
    Entity& planet = Create("PlanetTerran");
    // The ships share one planet as parent, so the mover and its target are in the same place.
    for (Entity* ship : {&ownShip, &foreignShip, &target})
        planet.GetIParent()->AddChild(*ship);
    // The watches look ships up by id each time and don't hold on to references while commands
    // run.
    const int ownID = ownShip.GetID();
    const int foreignID = foreignShip.GetID();
    ownShip.GetICapitalShip()->OnBuilt(0);
    RunTicks(1); // Its abilities join the galaxy.
    // The ability row spends a point and watches the unspent ones, so the ship needs experience
    // enough to have some.
    ownShip.GetICapitalShip()->AddExperience(1.0e6f);

    // A carrier of each side with a squad of the first type out.
    int carrierIDs[2] = {};
    for (int owner : {0, 1})
    {
        // Owner 0's carrier stands at y 2000 and owner 1's at y 4000, clear of the ships above.
        Entity& carrier = CreateShip("CapitalShipTechCarrier", owner, {0.0f, 2000.0f * float(owner + 1), 0.0f});
        planet.GetIParent()->AddChild(carrier);
        AttachNewSquad(GetGalaxy(), carrier, 0, 0);
        carrierIDs[owner] = carrier.GetID();
    }
    // Sums the requests of both carriers over each squad type, so a request that lands on the
    // wrong carrier or type shows up too.
    const auto squadRequests = [&] {
        int requested = 0;
        for (const int id : carrierIDs)
            for (int type = 0; type < ISquadOwner::squadTypeCount; ++type)
                requested += GetGalaxy().FindEntityById(id)->GetISquadOwner()->GetSquadTypeInfo(type).requested;
        return double(requested);
    };
    const auto request = [&](int carrier, int type) {
        return Make<ChangeSquadRequestCommand>([&](auto& c) {
            c.GetSquadOwners().PushBack(carrierIDs[carrier]);
            c.SetSquadTypeIndex(type);
            c.SetDelta(1);
        });
    };
    // Counts the squads of both carriers whose current order is of the given type, so an order to
    // the foreign squad would count as well.
    const auto squadsWithFrontOrder = [&](OrderType order) {
        int count = 0;
        for (const int id : carrierIDs)
            for (Entity* squad : GetGalaxy().FindEntityById(id)->GetISquadOwner()->GetSquads())
                count += squad->GetIOrder()->GetCurrentOrderType() == order;
        return double(count);
    };
    const auto launchOrDock = [&](int carrier, int type, bool launch) {
        return Make<LaunchOrDockSquadCommand>([&](auto& c) {
            c.GetEntities().PushBack(carrierIDs[carrier]);
            c.SetSquadTypeIndex(type);
            c.SetLaunch(launch);
        });
    };

    // Ignores its flag, since the row has already picked the hostile or honest value. The inner
    // lambda copies its values because the parameters are gone once the outer one returns.
    const auto trade = [](int trader, int resource, float amount) {
        return [=](bool) { return Make<TradeResourceCommand>([&](auto& c) { c.Set(trader, 1, resource, amount); }); };
    };
    // Sends from player 0 to player 1 with resource 0 and lets only the amount differ, so a
    // refusal can come from nothing else.
    const auto tradeOr = [](float hostileAmount) {
        return [=](bool hostile) {
            return Make<TradeResourceCommand>([&](auto& c) { c.Set(0, 1, 0, hostile ? hostileAmount : 100.0f); });
        };
    };
    const auto bounty = [](float hostileAmount) {
        return [=](bool hostile) {
            return Make<ChangePlayerBountyCommand>([&](auto& c) { c.Set(0, 2, hostile ? hostileAmount : 100.0f); });
        };
    };
    // The honest form is resource 1 with 100. A row keeps one hostile argument equal to that: the
    // range row passes resource 0 with 100, the other resource 1 with no number.
    const auto market = [](ChangeMarketCommand::Action action, int hostileResource, float hostileValue) {
        return [=](bool hostile) {
            return Make<ChangeMarketCommand>(
                [&](auto& c) { c.Set(action, 0, hostile ? hostileResource : 1, hostile ? hostileValue : 100.0f); });
        };
    };
    // The honest trades ask for 4 times 100 credits and the bounties for 100, 100, 50 and 70, so
    // 720 in all. That stays within the 1000 the fixture gives player 0; a new row that spends
    // credits has to fit in the rest.
    const HostileCase cases[] = {
        {"a trade for another trader", [&](bool hostile) { return trade(hostile ? 2 : 0, 0, 100.0f)(hostile); },
         [&] { return GetCredits(1); }},
        {"a trade of a resource out of range", [&](bool hostile) { return trade(0, hostile ? 3 : 0, 100.0f)(hostile); },
         [&] { return GetCredits(1); }},
        {"a trade of a negative amount", tradeOr(-100.0f), [&] { return GetCredits(1); }},
        {"a trade of no number", tradeOr(notANumber), [&] { return GetCredits(1); }},
        {"a bounty of a negative amount", bounty(-100.0f), [&] { return GetCredits(0); }},
        {"a bounty of no number", bounty(notANumber), [&] { return GetCredits(0); }},
        {"a bounty on a player out of range",
         [](bool hostile) {
             // The ten players have the indices 0 to 9, so 12 names nobody.
             return Make<ChangePlayerBountyCommand>([&](auto& c) { c.Set(0, hostile ? 12 : 2, 50.0f); });
         },
         [&] { return GetCredits(0); }},
        {"a bounty placed for another player",
         [](bool hostile) {
             // Player 0 sends a bounty in player 1's name. The watch adds both balances, so it
             // moves whichever of the two is charged.
             return Make<ChangePlayerBountyCommand>([&](auto& c) { c.Set(hostile ? 1 : 0, 2, 70.0f); });
         },
         [&] { return GetCredits(0) + GetCredits(1); }},
        {"a market offer of a resource out of range", market(ChangeMarketCommand::Action::ChangeAmount, 0, 100.0f),
         [&] { return GetMetal(0); }},
        {"a market offer of no number", market(ChangeMarketCommand::Action::ChangeAmount, 1, notANumber),
         [&] { return GetMetal(0); }},
        {"a market offer for another player",
         [](bool hostile) {
             return Make<ChangeMarketCommand>(
                 [&](auto& c) { c.Set(ChangeMarketCommand::Action::ChangeAmount, hostile ? 1 : 0, 1, 100.0f); });
         },
         [&] { return GetMetal(0) + GetMetal(1); }},
        {"an alliance of a type out of range",
         [](bool hostile) {
             return Make<RequestAllianceChangeCommand>([&](auto& c) {
                 // The alliance rows ask toward players 3, 5 and 6, one each. A repeated offer
                 // would withdraw the first, so sharing a player and type would tie the rows
                 // together.
                 c.Set(RequestAllianceChangeCommand::Action::Toggle, 0, 3,
                       hostile ? AllianceType(9) : AllianceType::Trade);
             });
         },
         [&] { return double(GetPlayer(0).GetAlliance().GetIsAlliedToward(3, AllianceType::Trade, false)); }},
        {"an alliance asked for another player",
         [](bool hostile) {
             return Make<RequestAllianceChangeCommand>([&](auto& c) {
                 // The hostile form asks in player 4's name, so the watch adds what players 0 and
                 // 4 offer to player 5.
                 c.Set(RequestAllianceChangeCommand::Action::Toggle, hostile ? 4 : 0, 5, AllianceType::CeaseFire);
             });
         },
         [&] {
             return double(GetPlayer(0).GetAlliance().GetIsAlliedToward(5, AllianceType::CeaseFire, false)) +
                    double(GetPlayer(4).GetAlliance().GetIsAlliedToward(5, AllianceType::CeaseFire, false));
         }},
        {"an alliance with a sender index beyond the players",
         [](bool hostile) {
             return Make<RequestAllianceChangeCommand>([&](auto& c) {
                 // The asking player stays 0 in both forms; the index out of range is that of the
                 // other side.
                 c.Set(RequestAllianceChangeCommand::Action::Toggle, 0, hostile ? 14 : 6, AllianceType::Trade);
             });
         },
         [&] { return double(GetPlayer(0).GetAlliance().GetIsAlliedToward(6, AllianceType::Trade, false)); }},
        {"a rename of a foreign ship",
         [&](bool hostile) {
             return Make<RenameEntityCommand>([&](auto& c) {
                 c.SetEntity(hostile ? foreignID : ownID);
                 c.SetNewName(u"Voyager");
             });
         },
         [&] {
             // Looks at both ships, so a rename that reached the foreign one would raise the count
             // from 0 to 1.
             int named = 0;
             for (const int id : {ownID, foreignID})
                 named += GetGalaxy().FindEntityById(id)->GetIName()->GetName() == u"Voyager";
             return double(named);
         }},
        {"a scuttle of a foreign ship",
         [&](bool hostile) {
             // The honest form leaves the own ship with its scuttle active. Rows below still look
             // it up by id without a null check, so it has to outlast them.
             return Make<ToggleScuttleCapitalShipCommand>([&](auto& c) { c.SetEntity(hostile ? foreignID : ownID); });
         },
         [&] {
             int scuttling = 0;
             for (const int id : {ownID, foreignID})
                 scuttling += GetGalaxy().FindEntityById(id)->GetIScuttle()->IsScuttleActive();
             return double(scuttling);
         }},
        {"an item out of range",
         [&](bool hostile) {
             return Make<ToggleCapitalShipItemCommand>([&](auto& c) {
                 c.SetShip(ownID);
                 // Item 0 is the switch for spending ability points automatically, which is the
                 // flag watched here.
                 c.SetItem(hostile ? 1 : 0);
             });
         },
         [&] {
             return double(GetGalaxy().FindEntityById(ownID)->GetICapitalShip()->IsAutoSpendAbilityPointsEnabled());
         }},
        {"an ability index out of range",
         [&](bool hostile) {
             // An accepted index uses up a point, so the honest form lowers the count of unspent
             // points.
             return Make<IncreaseCapitalAbilityLevelCommand>([&](auto& c) { c.Set(ownID, hostile ? 7 : 1); });
         },
         [&] { return double(GetGalaxy().FindEntityById(ownID)->GetICapitalShip()->GetUnspentAbilityPoints(false)); }},
        {"a squad request for a foreign carrier", [&](bool hostile) { return request(hostile ? 1 : 0, 0); },
         squadRequests},
        {"a squad request of a type out of range", [&](bool hostile) { return request(0, hostile ? 2 : 1); },
         squadRequests},
        {"a dock of a foreign carrier's squads", [&](bool hostile) { return launchOrDock(hostile ? 1 : 0, 0, false); },
         [&] { return squadsWithFrontOrder(OrderType::Dock); }},
        {"a launch of a squad type out of range", [&](bool hostile) { return launchOrDock(0, hostile ? -2 : 0, true); },
         [&] { return squadsWithFrontOrder(OrderType::Launch); }},
        {"a move with an offset of no number",
         [&](bool hostile) {
             return Make<SetCapitalShipsMoveToTargetCommand>([&](auto& c) {
                 c.GetMovers().PushBack(ownID);
                 c.SetTarget(target.GetID());
                 // One bad component is enough to make the whole offset unusable. The watch counts
                 // order segments, so even an order that led nowhere would be noticed.
                 c.SetTargetOffset({hostile ? notANumber : 100.0f, 0.0f, 0.0f});
             });
         },
         [&] { return double(GetGalaxy().FindEntityById(ownID)->GetIOrder()->GetOrderSegments().GetCount()); }},
    };
    // The hostile form goes first and both results are compared with the same earlier value. The
    // other way round, the honest change would already be in the value that the hostile form must
    // leave alone.
    for (const HostileCase& test : cases)
    {
        SCOPED_TRACE(test.name);
        const double before = test.watch();
        // The command object lives only until this call ends, which is enough because RunAsGranted
        // encodes it into a message at once.
        RunAsGranted(*test.make(true), 0);
        // Exact comparison is right, as a refused command does no arithmetic at all. A balance
        // that turned into no number would fail here too, since it equals nothing.
        EXPECT_EQ(test.watch(), before) << "the hostile form acted";
        RunAsGranted(*test.make(false), 0);
        EXPECT_NE(test.watch(), before) << "the honest form did nothing";
    }
}

TEST_F(HostileCommandsTest, ASavedGameNameStaysInItsFolder)
{
    SavingSession session;
    commands.SetSession(&session);
    // Names with a path separator, a drive colon, a control character or just two dots must not
    // reach the session.
    for (const char16_t* name : {u"../outside", u"a/b", u"a\\b", u"C:drive", u"bell\u0007", u"..", u""})
    {
        SaveGameCommand save;
        save.SetFileName(name);
        RunAsGranted(save, 0);
    }
    SaveGameCommand save;
    // Spaces and a dot inside the name are fine, so the check must not refuse dots as such.
    save.SetFileName(u"Before the battle.v2");
    RunAsGranted(save, 0);
    // One entry proves both halves: the names from the loop were refused and the last one arrived
    // unchanged.
    EXPECT_THAT(session.names, testing::ElementsAre(u"Before the battle.v2"));
    // The session is a local that ends before the fixture's command system does, so the pointer is
    // cleared first.
    commands.SetSession(nullptr);
}

} // namespace
} // namespace Velk
