#include "game/net/commands/CommandVector.h"

#include "engine/foundation/records/Archive.h"
#include "engine/foundation/records/Fields.h"

#include <utility>

namespace Velk
{

void CommandVector::Describe(Fields& fields)
{
    bool isReadable = true;
    // Declared once, not per item, so that g++ 12 at -O2 sees that they outlive each read of the archive.
    int id = int(CommandId::Invalid);
    int sender = -1;
    fields.List("commandCount", commands, [&](std::unique_ptr<Command>& command) {
        id = command ? int(command->GetId()) : int(CommandId::Invalid);
        sender = command ? command->GetSenderPlayerIndex() : -1;
        fields("commandId", id);
        fields("senderPlayerIndex", sender);
        if (fields.IsReading())
        {
            if (!isReadable)
                return;
            // Only simulation commands are scheduled, so a list never holds another list.
            if (GetCommandReceiveClass(CommandId(id)) == CommandReceiveClass::Simulation)
                command = CreateCommand(CommandId(id));
            if (!command)
            {
                isReadable = false;
                fields.GetArchive().Fail("command %d cannot be scheduled", id);
                return;
            }
            command->SetSenderPlayerIndex(sender);
        }
        fields("command", *command);
    });
    if (fields.IsReading())
        commands.RemoveIf([](const std::unique_ptr<Command>& command) { return !command; });
}

void CommandVector::MoveFirstTo(int count, CommandVector& target)
{
    for (int index = 0; index < count; ++index)
        target.Add(std::move(commands[index]));
    commands.RemoveIf([](const std::unique_ptr<Command>& command) { return !command; });
}

} // namespace Velk
