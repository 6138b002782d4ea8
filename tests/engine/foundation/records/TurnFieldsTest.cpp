#include "engine/foundation/math/Matrix33.h"
#include "engine/foundation/math/Vector3.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/TurnFields.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

#include <string>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

using TurnFieldsTest = EngineTest;

/// A direction and a rotation as a game's state holds them, or as any other file does.
struct Heading
{
    void Describe(Fields& fields)
    {
        fields.GetArchive().SetFiniteNumbersRequired(isState);
        DescribeDirection(fields, "way", way);
        DescribeRotation(fields, "turn", turn);
    }

    bool isState = true;
    Vector3 way;
    Matrix33 turn;
};

std::string HeadingText(const std::string& way, const std::string& firstRow)
{
    return "way [ " + way + " ]\nturn\n\t [ " + firstRow + " ]\n\t [ 0 1 0 ]\n\t [ 0 0 1 ]\n";
}

// A direction is of length 1 or none, and each row of a rotation of length 1, within the rounding of floats that a
// long game's turns leave; in another file than a game's state the user of the value checks it.
TEST_F(TurnFieldsTest, AReadOfAnotherLengthIsReportedInTheStateOfAGame)
{
    struct Case
    {
        const char* way;
        const char* firstRow;
        bool isState;
        const char* report; ///< Empty where the read is taken.
    };
    const Case cases[] = {
        {"0 0 0", "1 0 0", true, ""},
        {"0.6 0 0.8", "0.99995 0 0.0099", true, ""},
        {"0 1.0009 0", "1 0 0", true, ""},
        {"0 1.002 0", "1 0 0", true,
         "way is [ 0 1.002 0 ], which the game cannot take; it must be of length 1 or 0.\n"},
        {"0.5 0 0", "1 0 0", true, "way is [ 0.5 0 0 ], which the game cannot take; it must be of length 1 or 0.\n"},
        {"1 0 0", "0 0 0", true,
         "turn holds the row [ 0 0 0 ], which the game cannot take; each of its rows must be of length 1.\n"},
        {"1 0 0", "1e30 0 0", true,
         "turn holds the row [ 1e+30 0 0 ], which the game cannot take; each of its rows must be of length 1.\n"},
        {"5 0 0", "1e30 0 0", false, ""},
    };
    for (const Case& test : cases)
    {
        SCOPED_TRACE(HeadingText(test.way, test.firstRow));
        Heading heading{.isState = test.isState};
        ReadFromText(HeadingText(test.way, test.firstRow), heading);
        if (*test.report)
            EXPECT_THAT(TakeErrors(), ElementsAre(test.report));
        else
            EXPECT_THAT(TakeErrors(), IsEmpty());
    }
}

} // namespace
} // namespace Velk
