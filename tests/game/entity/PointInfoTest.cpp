/*
 * Compares the text a PointInfo writes with the expected two fields, the rotation before the
 * position.
 */
#include "engine/media/meshes/MeshData.h"
#include "game/entity/records/PointInfo.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using PointInfoTest = EngineTest;

TEST_F(PointInfoTest, StoresTheRotationAndThenThePositionOfItsMeshPoint)
{
    MeshPoint hangar;
    hangar.position = Vector3{1.0f, 2.0f, 3.0f};
    // These turned axes differ from the identity and from their own transpose, so either mix-up
    // would change the text.
    hangar.orientation = {Vector3::UnitZ(), Vector3::UnitY(), -Vector3::UnitX()};

    const auto describeExpected = [&](Fields& fields) {
        fields("rot", hangar.orientation);
        fields("pos", hangar.position);
    };
    EXPECT_EQ(WriteToText(PointInfo::FromMeshPoint(hangar)), WriteToText(describeExpected));
}

} // namespace
} // namespace Velk
