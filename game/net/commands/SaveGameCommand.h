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

    /// Ignored during a playback, and for a name that could reach beyond the folder of saved games.
    void Execute(CommandSystem& commands) override;

    /// A name with no separator, drive, parent folder or control character.
    static bool IsPlainFileName(StringView name);

    /// Cut to the field.
    void SetFileName(StringView name) { fileName.Assign(name.substr(0, fileNameCapacity - 1)); }
    StringView GetFileName() const { return fileName.View(); }

private:
    FixedString<fileNameCapacity> fileName;
};

} // namespace Velk
