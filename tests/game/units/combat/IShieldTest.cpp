/*
 * Checks how a shield turns the mesh name of its definition into a mesh, with failures heard
 * through the engine's error list.
 */
#include "engine/media/meshes/MeshSystem.h"
#include "game/units/combat/IShield.h"
#include "game/units/combat/IShieldDefinition.h"
#include "tests/support/EngineTest.h"

#include <gtest/gtest.h>

namespace Velk
{
namespace
{

class IShieldTest : public EngineTest
{
protected:
    IShieldTest()
    {
        CopyData("data");
        MeshSystem::Get().SetMeshFolder(u"Mesh");
    }

    IShieldDefinition definition;
};

TEST_F(IShieldTest, TheShieldMeshIsTheNamedOneAndNoneForAnEmptyOrUnknownName)
{
    // An empty name is a valid choice of no mesh, so it must give null without reporting an error.
    EXPECT_EQ(IShield(definition).GetShieldMesh(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());

    definition.shieldMeshName = u"Frigate";
    const IShield shield(definition);
    ASSERT_NE(shield.GetShieldMesh(), nullptr);
    // Equal pointers show that the shield uses the mesh system's own instance, not a second copy.
    EXPECT_EQ(shield.GetShieldMesh(), MeshSystem::Get().FindOrLoadMesh(u"Frigate").get());

    definition.shieldMeshName = u"NoSuchMesh";
    EXPECT_EQ(IShield(definition).GetShieldMesh(), nullptr);
    EXPECT_THAT(TakeErrors(), testing::Contains("Could not find Mesh: NoSuchMesh\n"));
}

} // namespace
} // namespace Velk
