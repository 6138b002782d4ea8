/*
 * Saves the game through the session when the command executes, after checking the file name that
 * came with it.
 */
#include "game/net/commands/SaveGameCommand.h"

#include "engine/foundation/records/Fields.h"
#include "game/net/commands/CommandSystem.h"
#include "game/rules/GameMode.h"

namespace Velk
{

void SaveGameCommand::Describe(Fields& fields)
{
    fields("FileName", fileName);
}

bool SaveGameCommand::IsPlainFileName(StringView name)
{
    // Two dots are refused anywhere, so "a..b" fails as well as "../a".
    if (name.empty() || name.find(u"..") != StringView::npos)
        return false;
    for (const char16_t unit : name)
        if (unit < u' ' || unit == 0x7f || unit == u'/' || unit == u'\\' || unit == u':')
            return false;
    return true;
}

void SaveGameCommand::Execute(CommandSystem& commands)
{
    // Checked on execution, not when the name is set, because the name may come from another peer.
    if (!GameModeSystem::Get().IsPlayback() && IsPlainFileName(fileName.View()))
        commands.GetSession().SaveGame(fileName.View(), GetSenderPlayerIndex());
}

} // namespace Velk
