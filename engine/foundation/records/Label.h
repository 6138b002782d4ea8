#pragma once

#include "engine/foundation/text/Format.h"

#include <array>
#include <string_view>

namespace Velk
{

/// The name under which a value is archived: ASCII, borrowed for the length of one call.
using Label = std::string_view;

/// A label made from a format: `fields(FormattedLabel("ability:%d", index), ability)`.
class FormattedLabel
{
public:
    template<class... Arguments>
    explicit FormattedLabel(std::string_view format, const Arguments&... arguments)
    {
        Assign(format, MakeFormatArguments(arguments...));
    }

    operator Label() const { return Label(characters.data(), length); }

private:
    static constexpr int maxLength = 128;

    void Assign(std::string_view format, FormatArguments arguments);

    /// The labels of lists and keyed arrays put one name or number into a format, as "Damage:%s" or "ability:%d",
    /// by the thousand in a saved game: those are put together here. False, with nothing done, for any other.
    bool AssignOneInsertion(std::string_view format, FormatArguments arguments);

    std::array<char, maxLength> characters = {};
    int length = 0;
};

} // namespace Velk
