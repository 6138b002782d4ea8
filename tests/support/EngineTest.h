#pragma once

#include "tests/support/ErrorCapture.h"
#include "tests/support/ManualClock.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{

class PresentationSystems;

/// Gives each test fresh global systems, empty working and user folders and a clock that stands still, and fails it on
/// any report that it did not take.
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    /// Exits and starts again, as the next run of the program would. The files stay.
    void Restart();

    /// The reports since the last call: `EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing Label")))`.
    std::vector<std::string> TakeErrors() { return errors.Take(); }

    /// Copies the contents of a folder of the repository into the working folder: "data", the game's own.
    void CopyData(std::string_view sourceFolder);

    /// Lets real time pass, for timers and for whatever else reads the clock.
    void AdvanceTime(double seconds) { manualClock.Advance(seconds); }

    /// Where the user's folders ("Setting", "Mods", ...) are, once they have been asked for.
    std::filesystem::path GetUserFolder() const { return userDataFolder / "Corvath Games/Vastreach"; }

    TemporaryFolder workingFolder;
    TemporaryFolder userDataFolder;
    ManualClock manualClock;

private:
    std::filesystem::path previousWorkingFolder;
    ErrorCapture errors;
    std::unique_ptr<PresentationSystems> systems;
};

} // namespace Velk
