#include "engine/archive/FileArchiveSystem.h"
#include "tests/engine/archive/EveryKind.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"

namespace Velk
{
namespace
{

using FileArchiveSystemTest = EngineTest;

TEST_F(FileArchiveSystemTest, EveryKindSurvivesBothEncodings)
{
    const EveryKind record = EveryKind::MakeFilled();
    for (ArchiveType type : bothArchiveTypes)
    {
        EXPECT_EQ(CopyThrough(type, record), record);
        EXPECT_EQ(CopyThrough(type, record, FloatForm::Exact), record);
    }
}

} // namespace
} // namespace Velk
