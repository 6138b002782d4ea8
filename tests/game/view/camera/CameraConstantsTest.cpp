/*
 * Checks that camera constants make the round trip between a controller and a text file in the
 * user folder. Each test first calls Load() so that the file exists, and then compares the file's
 * text with the returned constants. The later tests edit that text on disk and load again, so what
 * the second load returns shows which values came from the file and which stayed as they were.
 */
#include "game/view/camera/CameraController.h"
#include "game/view/camera/GalaxyCamera.h"
#include "tests/support/ArchiveHelpers.h"
#include "tests/support/EngineTest.h"
#include "tests/support/TestFiles.h"

#include <sstream>

namespace Velk
{
namespace
{

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::StartsWith;

/// The keys of "camera.setting" in the order of the file.
constexpr std::string_view fileKeys[] = {
    "Version",
    "secondsPerZoom",
    "minZoomPowerConstant",
    "maxZoomPowerConstant",
    "zoomMult",
    "slowZoomMult",
    "transitionTime",
    "transitionSplineExtension",
    "baseRotationSpeed",
    "maxRotationSpeed",
    "rotationDragRate",
    "baseStrafeSpeed",
    "maxStrafeSpeed",
    "strafeDragRate",
    "strafeDistanceToTargetScale",
    "noFreeRotateMinVerticalAngle",
    "noFreeRotateMaxVerticalAngle",
    "noFreeRotateHorizontalSnapBackBaseSpeed",
    "noFreeRotateMinHorizontalSnapBackSpeedMult",
    "cinematicStartDistMult",
    "cinematicStopDistMult",
    "shakeMaxDuration",
    "shakeMinDuration",
    "shakeFrameTime",
    "shake_xtrans",
    "shake_ytrans",
    "shake_ztrans",
    "shake_xrot",
    "shake_yrot",
    "shake_zrot",
    "destabilise_xtrans",
    "destabilise_ytrans",
    "destabilise_ztrans",
    "destabilise_xrot",
    "destabilise_yrot",
    "destabilise_zrot",
    "translationReductionFactorForFighters",
    "defaultRecenteringFactor",
    "entityRecenteringFactor",
    "zoomSpeedTargettingThreshold",
    "gravWellZoomMultiplier",
    "iconZoomTolerance",
    "zoomToCursorLocksOnMovingEntities",
    "zoomToCursorSnapsToEntities",
    "frontEndHorizontalOffsetPercentage",
    "frontEndVerticalOffsetPercentage",
    "frontEndVerticalDegreeAngle",
    "maxDistanceMult",
    "distanceToEntitySnap",
};

class CameraConstantsTest : public EngineTest
{
protected:
    std::filesystem::path GetFilePath() const { return GetUserFolder() / "Setting/camera.setting"; }

    /// A controller of a fresh camera, with the constants of the file.
    CameraController::Constants Load()
    {
        // The controller is new on each call while the camera is shared within a test. The
        // constants are returned by value, so they outlive the controller.
        CameraController controller(0, camera);
        controller.LoadConstants();
        return controller.GetConstants();
    }

    /// The first word of each line after the header.
    std::vector<std::string> ReadKeys() const
    {
        std::istringstream lines(ReadWholeFile(GetFilePath()));
        std::vector<std::string> keys;
        std::string line;
        // Drops the header line, whose first word would otherwise be taken as a key.
        std::getline(lines, line);
        // "secondsPerZoom 1" yields "secondsPerZoom". A line with no space is kept whole, because
        // find then returns npos, and a blank line would add an empty key.
        while (std::getline(lines, line))
            keys.push_back(line.substr(0, line.find(' ')));
        return keys;
    }

    GalaxyCamera camera;
};

TEST_F(CameraConstantsTest, FreshUserFolderGetsTheFileWithEveryDefault)
{
    const CameraController::Constants loaded = Load();

    // Order and count both matter here: a key that is added, dropped or moved fails the comparison
    // until fileKeys is changed too.
    EXPECT_THAT(ReadKeys(), ElementsAreArray(fileKeys));
    const std::string text = ReadWholeFile(GetFilePath());
    // The newline in the expected text ends the number, so a version such as 340 would not match.
    EXPECT_THAT(text.substr(text.find("Version")), StartsWith("Version 34\n"));
    EXPECT_EQ(loaded.transitionTime, 7.5f);
    EXPECT_EQ(loaded.noFreeRotateMinVerticalAngle, -89.0f);
    EXPECT_EQ(loaded.distanceToEntitySnap, 100.0f);
    EXPECT_TRUE(loaded.zoomToCursorSnapsToEntities);
}

TEST_F(CameraConstantsTest, ChangedValueSurvivesARestart)
{
    Load();
    const std::string text = ReadWholeFile(GetFilePath());
    WriteWholeFile(GetFilePath(), Replace(Replace(text, "maxDistanceMult 5", "maxDistanceMult 7"),
                                          "zoomToCursorSnapsToEntities TRUE", "zoomToCursorSnapsToEntities FALSE"));

    // The edit is on disk before the restart, so the 7 expected below, where the default is 5, has
    // to come from the file.
    Restart();
    const CameraController::Constants loaded = Load();
    EXPECT_EQ(loaded.maxDistanceMult, 7.0f);
    EXPECT_FALSE(loaded.zoomToCursorSnapsToEntities);
    EXPECT_EQ(loaded.secondsPerZoom, 1.0f);
}

TEST_F(CameraConstantsTest, FileOfAnotherVersionIsReplacedByTheValuesInMemory)
{
    Load();
    const std::string text = ReadWholeFile(GetFilePath());
    // The changed shakeFrameTime is a marker: if the values of the version 33 file were applied,
    // the load would return 0.5 and not 0.03.
    WriteWholeFile(GetFilePath(),
                   Replace(Replace(text, "Version 34", "Version 33"), "shakeFrameTime 0.03", "shakeFrameTime 0.5"));

    const CameraController::Constants loaded = Load();
    EXPECT_EQ(loaded.shakeFrameTime, 0.03f);
    // The whole text has to match the first save, so both edits must be gone, the version line
    // included.
    EXPECT_EQ(ReadWholeFile(GetFilePath()), text);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("is of version 33, not 34: it is kept as")));
}

TEST_F(CameraConstantsTest, MissingValueKeepsTheOneInMemory)
{
    Load();
    std::string text = ReadWholeFile(GetFilePath());
    const std::size_t start = text.find("maxDistanceMult");
    // The + 1 takes the newline as well, so no blank line is left. With the key at 100 and the
    // newline at 117, 18 characters go.
    text.erase(start, text.find('\n', start) + 1 - start);
    // This key stands before the removed one, and its 40 proves that the file was read and not
    // just replaced by defaults.
    WriteWholeFile(GetFilePath(), Replace(text, "iconZoomTolerance 75", "iconZoomTolerance 40"));

    const CameraController::Constants loaded = Load();
    EXPECT_EQ(loaded.maxDistanceMult, 5.0f);
    EXPECT_EQ(loaded.iconZoomTolerance, 40.0f);
    // This key follows the gap, so a missing line must not shift or spoil the values after it.
    EXPECT_EQ(loaded.distanceToEntitySnap, 100.0f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing Label")));
}

} // namespace
} // namespace Velk
