#include "engine/foundation/math/KeptTurnToward.h"

#include <gtest/gtest.h>

#include <cstring>

namespace Velk
{
namespace
{

struct Turn
{
    Matrix33 rotation;
    Vector3 forward;
    float maxAngle;
};

Matrix33 TurnAfresh(const Turn& turn, bool& faces)
{
    Matrix33 turned = turn.rotation;
    faces = Matrix33::RotateTowards(turn.rotation, Matrix33::FromForwardAndUp(turn.forward, turn.rotation[1]),
                                    turn.maxAngle, turned);
    turned.Orthonormalize();
    return turned;
}

TEST(KeptTurnTowardTest, ItIsTheTurnOfTheLastRotationForwardAndAngleToTheBit)
{
    const Matrix33 still; // the identity
    const Matrix33 aside = Matrix33::FromForwardAndUp({0.6f, 0.0f, 0.8f}, Vector3::UnitY());
    const Vector3 ahead{0.0f, 0.0f, 1.0f};
    // +0 and -0 compare equal, but they give the facing's right axis a zero of another sign.
    const Vector3 aheadOfNegativeZero{-0.0f, 0.0f, 1.0f};
    const Vector3 across{1.0f, 0.0f, 0.0f};
    const float small = 0.02f;
    const float whole = 1.0f;
    // Each changes one of the three from the one before, or none; the turn across stops short of its facing.
    const Turn asked[] = {
        {still, across, small},
        {still, across, small},
        {aside, across, small},
        {aside, across, whole},
        {aside, ahead, whole},
        {aside, ahead, whole},
        {aside, aheadOfNegativeZero, whole},
        {still, ahead, whole},
        {still, across, small},
    };
    KeptTurnToward kept;
    for (const Turn& turn : asked)
    {
        SCOPED_TRACE(testing::Message() << "toward " << turn.forward.x << " " << turn.forward.z << " by "
                                        << turn.maxAngle << " from " << turn.rotation.forward.x);
        bool expectedFaces = false;
        const Matrix33 expected = TurnAfresh(turn, expectedFaces);
        bool faces = !expectedFaces;
        const Matrix33& turned = kept.For(turn.rotation, turn.forward, turn.maxAngle, faces);
        EXPECT_EQ(std::memcmp(&turned, &expected, sizeof(Matrix33)), 0);
        EXPECT_EQ(faces, expectedFaces);
    }
}

} // namespace
} // namespace Velk
