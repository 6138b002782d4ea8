#pragma once

#include "tests/support/ErrorCapture.h"
#include "tests/support/Printers.h"
#include "tests/support/TestFiles.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace Velk
{

class GameSystems;

/// Gives each test fresh global systems and an empty working folder, and fails it on any report that it did not take.
class EngineTest : public testing::Test
{
protected:
    EngineTest();
    ~EngineTest() override;

    /// Exits and starts again, as the next run of the program would. The files stay.
    void Restart();

    /// The reports since the last call: `EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing Label")))`.
    std::vector<std::string> TakeErrors() { return errors.Take(); }

    /// Copies the contents of a folder of the repository into the working folder: "tests/data/world".
    void CopyData(std::string_view sourceFolder);

    TemporaryFolder workingFolder;

private:
    std::filesystem::path previousWorkingFolder;
    ErrorCapture errors;
    std::unique_ptr<GameSystems> systems;
};

} // namespace Velk
