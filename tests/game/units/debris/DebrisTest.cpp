/*
 * Follows pieces of wreckage from their launch out of a destroyed ship to the end of their
 * lifetime. Some tests drive a bare piece by hand, copying the ship's basis, spawning it and then
 * updating it at chosen times. Others spawn pieces into the galaxy as children of the ship's orbit
 * body, where the debris system moves and removes them. Launches draw from the shared simulation
 * stream, so the number of draws is checked along with motion, saving and drawing.
 */
#include "engine/foundation/math/RandomStreams.h"
#include "engine/media/meshes/MeshSystem.h"
#include "game/entity/ICheckSum.h"
#include "game/entity/IMesh.h"
#include "game/entity/IParent.h"
#include "game/galaxy/Galaxy.h"
#include "game/galaxy/systems/DebrisSystem.h"
#include "game/rules/GameClock.h"
#include "game/units/debris/IDebris.h"
#include "game/units/debris/IDebrisDef.h"
#include "tests/support/CombatTest.h"
#include "tests/support/StillCamera.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

// The one speed serves as both minimum and maximum, so the launch speed is known exactly although
// it is still drawn. The spin keeps a real range, from 0.5 to 1.
IDebrisDef MakeDebrisDef(float lifetime, float variance, float speed, float drag)
{
    IDebrisDef definition;
    definition.averageLifetime = lifetime;
    definition.lifetimeVariancePerc = variance;
    definition.minLinearSpeed = speed;
    definition.maxLinearSpeed = speed;
    definition.minAngularSpeed = 0.5f;
    definition.maxAngularSpeed = 1.0f;
    definition.dragRate = drag;
    return definition;
}

/// The pieces of wreckage that data/ gives a destroyed ship: its definition's two meshes, and its race's none.
class DebrisTest : public CombatTest
{
protected:
    DebrisTest() { MeshSystem::Get().SetMeshFolder(u"Mesh"); }

    // Moves the time but keeps the current tick.
    static void At(double seconds) { GameClock::Get().Reset(GameClock::Get().GetTick(), seconds); }

    /// The ship at 1000 along x, of radius 50, with the two meshes as its wreckage.
    TestCombatant& Wreck()
    {
        TestCombatant& ship = Ship("FrigatePhaseHeavy", 3, 1000.0f);
        ship.radius = 50.0f;
        return ship;
    }

    // The list is built anew at each call, so it reflects pieces added or removed since the last
    // one.
    EntityList Pieces() const { return GetDebrisOf(*orbitBody); }

    static EntityList GetDebrisOf(Entity& body)
    {
        EntityList pieces;
        // The ship is a child of the same body, so the children have to be filtered down to those
        // with a debris component.
        for (Entity* child : body.GetIParent()->GetChildren())
            if (child->GetIDebris())
                pieces.PushBack(child);
        return pieces;
    }
};

TEST_F(DebrisTest, APieceDrawsItsLifetimeLaunchSpinAndPushInAFixedNumberOfDraws)
{
    const IDebrisDef definition = MakeDebrisDef(8.0f, 0.0f, 120.0f, 0.0f);
    TestCombatant& source = Wreck();
    At(3.0);
    // This copy is taken before the spawn and advanced by hand below, which shows how far the
    // spawn moved the real stream.
    RandomStream expected = RandomStreams::Get().simulation;
    IDebris piece(definition);
    // The piece must stand at the ship before it spawns, because the push is added to the position
    // it already has.
    piece.GetModifiableDebrisBasis() = source.basis;
    piece.Spawn(u"Frigate", source);

    // Lifetime 1, cone 2, sign 1, speed 1, spin axis 3, spin sign 1, spin speed 1, push 1; no rigid body, no draw.
    for (int draw = 0; draw < 11; ++draw)
        expected.GetFloat();
    // The whole stream state is compared, so one draw more or less fails. The stream is shared by
    // the simulation, and a changed count would alter the later draws of everything else that uses
    // it.
    EXPECT_EQ(RandomStreams::Get().simulation, expected);

    EXPECT_EQ(piece.GetLifetime(), 8.0f) << "no variance";
    EXPECT_NEAR(piece.GetLinearVelocity().GetLength(), 120.0f, 1e-3f);
    // The drawn sign can launch the piece either way along x, so the angle is measured from the
    // nearer end of that axis.
    const float angle = ACos(Abs(piece.GetLinearVelocity().x) / piece.GetLinearVelocity().GetLength());
    EXPECT_LE(angle, 0.7853982f * 1.4143f) << "tilted at most 45 degrees about each of two axes";
    EXPECT_NEAR(piece.GetAxisOfSelfRotation().GetLength(), 1.0f, 1e-5f);
    EXPECT_GE(Abs(piece.GetAngularSpeed()), 0.5f);
    EXPECT_LE(Abs(piece.GetAngularSpeed()), 1.0f);

    const Vector3 push = GalaxyPosition::GetVectorTo(source.basis.position, piece.GetDebrisBasis().position);
    // With a radius of 50 the push lies between 5 and 25; the small margins allow for float
    // rounding.
    EXPECT_GE(push.GetLength(), 5.0f - 1e-3f) << "a tenth of the radius at least";
    EXPECT_LE(push.GetLength(), 25.0f + 1e-3f) << "a half at most";
    // A dot product of 1 between the unit vectors means that the push points along the launch
    // velocity.
    EXPECT_NEAR(Vector3::DotProduct(push.GetNormalized(), piece.GetLinearVelocity().GetNormalized()), 1.0f, 1e-4f);
    ASSERT_NE(piece.GetDebrisMesh(), nullptr);
    EXPECT_EQ(piece.GetDebrisMeshRadius(), piece.GetDebrisMesh()->GetBoundingRadius());
}

TEST_F(DebrisTest, APieceDriftsSlowsByItsDragAndIsGoneWithoutMovingWhenItsLifetimeRunsOut)
{
    struct Case
    {
        float drag;
        float speedAfterTwoSeconds;
        bool reverses;
    };
    // Drag takes its rate times the elapsed seconds from the speed. Over 2 s a rate of 0.25 leaves
    // 100 * (1 - 0.5) = 50, while 0.75 gives 100 * (1 - 1.5) = -50: the same speed, but backward.
    const std::vector<Case> cases = {{0.0f, 100.0f, false}, {0.25f, 50.0f, false}, {0.75f, 50.0f, true}};
    TestCombatant& source = Wreck();
    for (const Case& dragCase : cases)
    {
        const IDebrisDef definition = MakeDebrisDef(5.0f, 0.0f, 100.0f, dragCase.drag);
        At(10.0);
        IDebris piece(definition);
        piece.GetModifiableDebrisBasis() = source.basis;
        piece.Spawn(u"Frigate", source);
        const Vector3 launch = piece.GetLinearVelocity();
        const GalaxyPosition start = piece.GetDebrisBasis().position;

        At(12.0);
        EXPECT_FALSE(piece.Update());
        // The move comes before the drag in an update, so each case covers 200 units in the two
        // seconds, even the one that ends up reversed.
        const Vector3 moved = GalaxyPosition::GetVectorTo(start, piece.GetDebrisBasis().position);
        EXPECT_NEAR((moved - launch * 2.0f).GetLength(), 0.0f, 1e-2f) << "at the launch velocity, for 2 s";
        EXPECT_NEAR(piece.GetLinearVelocity().GetLength(), dragCase.speedAfterTwoSeconds, 1e-3f) << dragCase.drag;
        EXPECT_EQ(Vector3::DotProduct(piece.GetLinearVelocity(), launch) < 0.0f, dragCase.reverses) << dragCase.drag;
        // An update takes the time since the last one off the lifetime: 5 - 2 = 3.
        EXPECT_FLOAT_EQ(piece.GetLifetime(), 3.0f);

        const GalaxyBasis before = piece.GetDebrisBasis();
        At(15.5);
        // 3.5 s have passed with 3 s left. True tells the caller that the piece is finished, and
        // the update ends before the move.
        EXPECT_TRUE(piece.Update());
        EXPECT_EQ(piece.GetDebrisBasis(), before) << "no move in the update that ends it";
    }
}

TEST_F(DebrisTest, ADestroyedShipLeavesItsPiecesAtItsOrbitBodyWhichDriftAndGo)
{
    TestCombatant& ship = Wreck();
    SpawnDebrisForDestroyedEntity(ship);
    // Spawned pieces wait in the galaxy's list of added entities, so they must be flushed before
    // they can be found.
    GetGalaxy().FlushAddedEntities();
    const EntityList pieces = Pieces();
    ASSERT_EQ(pieces.GetCount(), 2) << "FrigatePhaseHeavy names two meshes of its own";
    for (Entity* piece : pieces)
    {
        // The pieces take over the owner of the ship, which Wreck() gave to player 3.
        EXPECT_EQ(piece->GetIPlayerOwned()->GetPlayerIndex(), 3);
        EXPECT_EQ(piece->GetIChild()->GetOrbitBody(), orbitBody);
        EXPECT_NE(piece->GetIMesh()->GetMesh(), nullptr);
        // Being in the updater's list is what gets a piece moved and, in the end, removed; the
        // list must be empty again once they are gone.
        EXPECT_TRUE(GetGalaxy().GetDebrisSystem().GetUpdater().GetEntities().Contains(piece));
    }
    EXPECT_EQ(GetGalaxy().GetEntities(EntityType::Debris).GetCount(), 2);

    const GalaxyPosition start = pieces.Front()->GetISpatial()->GetBasis().position;
    // 100 ticks are one second, long enough for updates that come every half second.
    RunTicks(100);
    EXPECT_GT(GalaxyPosition::GetVectorTo(start, pieces.Front()->GetISpatial()->GetBasis().position).GetLength(),
              10.0f);
    // data/'s pieces live 15 to 25 s and are moved every half second.
    EXPECT_TRUE(RunUntil([&] { return GetGalaxy().GetEntities(EntityType::Debris).IsEmpty(); }, 2600));
    // The first second and the 2600 ticks make 27 s, enough for the longest life of 25 s plus an
    // update. The lower bound shows that no piece set kept the count up for less than the shortest
    // life.
    EXPECT_GE(GameClock::Get().GetGameTime(), 15.0);
    EXPECT_TRUE(Pieces().IsEmpty());
    EXPECT_TRUE(GetGalaxy().GetDebrisSystem().GetUpdater().GetEntities().IsEmpty());
}

TEST_F(DebrisTest, NothingIsLeftAwayFromAnOrbitBodyAndAMissingMeshIsKeptAsNoName)
{
    TestCombatant& adrift = Wreck();
    // A piece is hung on the orbit body of its ship. With the ship taken off its body there is
    // nowhere to put one, so none is made.
    orbitBody->RemoveChild(adrift);
    SpawnDebrisPiece(adrift, u"Frigate");
    GetGalaxy().FlushAddedEntities();
    EXPECT_TRUE(GetGalaxy().GetEntities(EntityType::Debris).IsEmpty());

    TestCombatant& ship = Wreck();
    SpawnDebrisPiece(ship, u"NoSuchMesh");
    GetGalaxy().FlushAddedEntities();
    EXPECT_THAT(TakeErrors(), testing::Contains("Could not find Mesh: NoSuchMesh\n"));
    // An unknown mesh is reported but does not prevent the piece: it exists with a null mesh and a
    // radius of 0.
    ASSERT_EQ(Pieces().GetCount(), 1);
    Entity& piece = *Pieces().Front();
    EXPECT_EQ(piece.GetIMesh()->GetMesh(), nullptr);
    EXPECT_EQ(piece.GetISpatial()->GetRadius(), 0.0f);
    // The sum is read before the save, since the piece is fetched again from the galaxy afterward
    // and compared with it.
    const std::uint32_t sum = piece.GetICheckSum()->GetCheckSum();
    ExpectSaveRuleHolds(ArchiveType::Text, 5);
    const EntityList& loaded = GetGalaxy().GetEntities(EntityType::Debris);
    ASSERT_EQ(loaded.GetCount(), 1);
    EXPECT_EQ(loaded.Front()->GetICheckSum()->GetCheckSum(), sum) << "saved and summed as no name";
}

TEST_F(DebrisTest, DebrisIsDrawnAmongTheUnitsOnlyWhileTheUserShowsIt)
{
    TestCombatant& ship = Wreck();
    SpawnDebrisPiece(ship, u"Frigate");
    GetGalaxy().FlushAddedEntities();
    IMesh& mesh = *Pieces().Front()->GetIMesh();
    StillCamera view;
    EXPECT_EQ(mesh.GetRenderGroup(view), MeshRenderGroup::Units);
    // The switch belongs to the view, so the same unchanged piece moves from the units' group to
    // none.
    view.showsDebris = false;
    EXPECT_EQ(mesh.GetRenderGroup(view), MeshRenderGroup::None);
}

TEST_F(DebrisTest, SavedWhileDebrisDriftsTheSaveRuleHolds)
{
    TestCombatant& ship = Wreck();
    SpawnDebrisForDestroyedEntity(ship);
    RunTicks(20);
    // The second wreck comes 20 ticks after the first, so the save holds pairs of different ages.
    // All four are still there after 57 ticks, far short of the 15 s that a piece lives at least.
    SpawnDebrisForDestroyedEntity(ship);
    RunTicks(37);
    ASSERT_EQ(GetGalaxy().GetEntities(EntityType::Debris).GetCount(), 4);
    ExpectSaveRuleHolds(ArchiveType::Text, 200);
    ExpectSaveRuleHolds(ArchiveType::Binary, 200);
}

} // namespace
} // namespace Velk
