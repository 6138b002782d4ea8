/*
 * Checks that choosing a home planet recounts the jumps from it to each planet the player owns,
 * and that the listener hears of it only for the local user's player. The fixture links a small
 * map by lanes and registers a recorder with the player system; the test then sets a first home,
 * moves it and takes it away.
 */
#include "game/entity/Entity.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/PlayerSystem.h"
#include "game/planets/IPlanet.h"
#include "game/player/IPlayer.h"
#include "tests/support/ComputerPlayersTest.h"

#include <gmock/gmock.h>

#include <vector>

namespace Velk
{
namespace
{

struct HomePlanetNews final : PlayerSystemListener
{
    // Ignores the player index, so news about any player would show up in the list.
    void OnHomePlanetChanged(int /*playerIndex*/, Entity& planet) override { planets.push_back(&planet); }

    std::vector<Entity*> planets;
};

/// Player 5 owns a chain of three planets, a fourth that no lane reaches, and player 6 a planet beside the chain.
class PlayerHomePlanetTest : public ComputerPlayersTest
{
protected:
    PlayerHomePlanetTest()
    {
        Entity& star = CreateStar({});
        // Creates four planets for player 5. The last one gets no lane and is taken out of the
        // chain below, after its pointer has been kept as the island.
        for (float offset : {0.0f, 20000.0f, 40000.0f, 60000.0f})
            chain.push_back(&CreatePlanet(star, {offset, 0.0f, 0.0f}, 5));
        Link(*chain[0], *chain[1]);
        Link(*chain[1], *chain[2]);
        island = chain.back();
        chain.pop_back();
        neighbour = &CreatePlanet(star, {0.0f, 0.0f, 20000.0f}, 6);
        Link(*chain[0], *neighbour);
        // The 7 is a marker: a recount that touched another player's planet would overwrite it.
        neighbour->GetIPlanet()->SetHomePlanetDistance(7);
        GetGalaxy().GetPlayerSystem().SetListener(&news);
    }

    // The recorder is destroyed before the base fixture, so the player system must let go of it
    // here.
    ~PlayerHomePlanetTest() override { GetGalaxy().GetPlayerSystem().SetListener(nullptr); }

    static int DistanceOf(Entity* planet) { return planet->GetIPlanet()->GetHomePlanetDistance(); }

    std::vector<int> ChainDistances() const
    {
        std::vector<int> distances;
        for (Entity* planet : chain)
            distances.push_back(DistanceOf(planet));
        return distances;
    }

    HomePlanetNews news;
    std::vector<Entity*> chain;
    Entity* island = nullptr;
    Entity* neighbour = nullptr;
};

TEST_F(PlayerHomePlanetTest, EveryOwnedPlanetCountsItsJumpsFromTheNewHome)
{
    using testing::ElementsAre;
    IPlayer& player = GetPlayer(5);
    ASSERT_THAT(ChainDistances(), ElementsAre(-1, -1, -1)) << "no home yet";

    player.SetHomePlanet(chain[0]);
    EXPECT_THAT(ChainDistances(), ElementsAre(0, 1, 2));
    EXPECT_EQ(DistanceOf(island), -1) << "no route";
    EXPECT_EQ(DistanceOf(neighbour), 7) << "another player's planet";
    EXPECT_TRUE(news.planets.empty()) << "player 5 is not the local user's";

    GetGalaxy().GetPlayerSystem().SetActivePlayerIndex(5);
    SetViewer(5);
    // Moving the home to the middle has to recount every distance, from 0, 1, 2 to 1, 0, 1.
    player.SetHomePlanet(chain[1]);
    EXPECT_THAT(ChainDistances(), ElementsAre(1, 0, 1));
    EXPECT_THAT(news.planets, ElementsAre(chain[1]));

    player.SetHomePlanet(nullptr);
    EXPECT_THAT(ChainDistances(), ElementsAre(-1, -1, -1));
    EXPECT_EQ(news.planets.size(), 1u) << "losing the home is no news";
}

} // namespace
} // namespace Velk
