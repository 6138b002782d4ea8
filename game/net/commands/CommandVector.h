#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/records/Record.h"
#include "game/net/commands/Command.h"

#include <memory>

namespace Velk
{

/// Commands in the order in which they are carried out, owned by the vector.
class CommandVector final : public Record
{
public:
    using Commands = DynamicVector<std::unique_ptr<Command>>;

    /// "commandCount", then each command's "commandId", "senderPlayerIndex" and its own fields as "command". Only
    /// simulation commands can be read: any other id fails the archive, since its fields cannot be told from what
    /// follows them.
    void Describe(Fields& fields) override;

    void Add(std::unique_ptr<Command> command) { commands.PushBack(std::move(command)); }

    /// The first `count` commands go to the end of the target, in their order; the others move up.
    void MoveFirstTo(int count, CommandVector& target);

    void Clear() { commands.Clear(); }
    bool IsEmpty() const { return commands.IsEmpty(); }
    int GetCount() const { return commands.GetCount(); }

    std::unique_ptr<Command>* begin() { return commands.begin(); }
    std::unique_ptr<Command>* end() { return commands.end(); }
    const std::unique_ptr<Command>* begin() const { return commands.begin(); }
    const std::unique_ptr<Command>* end() const { return commands.end(); }

private:
    Commands commands;
};

} // namespace Velk
