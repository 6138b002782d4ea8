/*
 * Holds the ignored names in the order they were added, searches them one by one, and rewrites the
 * whole file after each change.
 */
#include "game/net/transport/lobby/chat/IgnoreList.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/text/StringUtilities.h"
#include "engine/services/Directories.h"

namespace Velk
{

int IgnoreList::IndexOf(StringView name) const
{
    // Converted first, so that the name is compared in the form in which Add stores it.
    const ChatText wanted = name;
    for (int i = 0; i < names.GetCount(); ++i)
    {
        if (StringEqualsNoCase(names[i], wanted))
            return i;
    }
    return -1;
}

void IgnoreList::Add(StringView name)
{
    // Looks for no duplicates itself; Toggle comes here only when IndexOf found nothing.
    names.PushBack(name);
    Save();
}

bool IgnoreList::Toggle(StringView name)
{
    const int index = IndexOf(name);
    if (index < 0)
    {
        Add(name);
        return true;
    }

    names.RemoveAt(index);
    Save();
    return false;
}

void IgnoreList::Save()
{
    SaveFields(Directories::Get().GetFilePath(Directory::Setting, u"ignore.txt"), ArchiveType::Text,
               [this](Fields& fields) { fields.List("nameCount", "name", names); });
}

} // namespace Velk
