/*
 * Turns list positions into key characters and back through one string, so that both directions
 * agree.
 */
#include "engine/core/debug/SelectionKeys.h"

#include "engine/foundation/text/StringView.h"

namespace Velk
{
namespace
{

constexpr StringView selectionKeys = u"abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

} // namespace

char16_t GetSelectionKey(int index)
{
    return index < std::ssize(selectionKeys) ? selectionKeys[index] : u' ';
}

std::optional<int> FindSelectedIndex(char16_t character, int entryCount)
{
    // Searches the keys of existing entries only: among 3 entries, c gives 2 and d gives nothing.
    const std::size_t position = selectionKeys.substr(0, entryCount).find(character);
    if (position == StringView::npos)
        return std::nullopt;
    return int(position);
}

bool IsBackKey(char16_t character)
{
    return character == u'<' || character == u',';
}

} // namespace Velk
