#pragma once

#include "engine/foundation/errors/Errors.h"
#include "engine/foundation/files/FilePath.h"
#include "tests/support/TestFiles.h"

#include <filesystem>
#include <memory>
#include <string_view>

namespace Velk
{

class GameSystems;
class TimeSource;

/// Fresh global systems that keep their reports to themselves, in an empty working folder that scripts/fuzz places in
/// memory. A target builds one for each input, so that a finding never depends on the inputs before it; those of the
/// game's files keep one for the run (GameFileCheck.cpp says why).
class FuzzEngine final : private ErrorHandler
{
public:
    /// The time source is borrowed; null stands for the machine.
    explicit FuzzEngine(const TimeSource* timeSource = nullptr);
    ~FuzzEngine() override;

    /// Puts a file into the working folder and returns its full path.
    FilePath WriteFile(std::string_view name, std::string_view bytes) const;

private:
    void HandleError(StringView) override {}

    TemporaryFolder workingFolder;
    std::filesystem::path previousWorkingFolder = std::filesystem::current_path();
    std::unique_ptr<GameSystems> systems;
};

} // namespace Velk
