#pragma once

#include "engine/foundation/text/FixedString.h"
#include "game/net/commands/Command.h"

namespace Velk
{

/// Saves the game under a name, at the same tick on every peer, each on its own computer.
class SaveGameCommand final : public Command
{
public:
    /// Code units, the terminator included.
    static constexpr int fileNameCapacity = 260;

    SaveGameCommand() : Command(CommandId::SaveGame) {}

    /// "FileName".
    void Describe(Fields& fields) override;

    /// Ignored during a playback.
    void Execute(CommandSystem& commands) override;

    /// Cut to the field.
    void SetFileName(StringView name) { fileName.Assign(name.substr(0, fileNameCapacity - 1)); }
    StringView GetFileName() const { return fileName.View(); }

private:
    FixedString<fileNameCapacity> fileName;
};

} // namespace Velk
