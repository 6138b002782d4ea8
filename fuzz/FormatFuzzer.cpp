// Formats come from string tables, which mods replace, so any text must be safe as a format with any arguments.

#include "engine/foundation/text/DynamicString.h"
#include "engine/foundation/text/FixedString.h"
#include "engine/foundation/text/Utf.h"
#include "fuzz/support/FuzzTarget.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace Velk
{
namespace
{

// Formats one text twice, into a string that grows and into a field of fixed size, and compares
// the two. The short text must be a beginning of the long one, and the returned flag must be true
// exactly when the whole is shorter than the field's capacity. The input serves as the format
// itself, once as bytes and once as UTF-16, each time with four sets of arguments.
template<class... Arguments>
void CheckFormat(FormatText format, const Arguments&... arguments)
{
    const DynamicString whole = Format(format, arguments...);

    FixedString<32> cut;
    const bool didFit = cut.Format(format, arguments...);
    Require(whole.View().starts_with(cut.View()), "a cut text is the beginning of the whole");
    Require(didFit == (whole.GetLength() < cut.capacity), "the caller learns of a cut");
}

void CheckWithEveryKindOfArgument(FormatText format)
{
    // With no arguments, any placeholder in the format asks for one that is not there.
    CheckFormat(format);
    CheckFormat(format, 7, -2.5, u"wide", "narrow", u'c');
    CheckFormat(format, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::int64_t>::min());
    // The largest double has 309 digits before the point when written out, far more than the short
    // field holds.
    CheckFormat(format, std::numeric_limits<double>::max(), std::numeric_limits<double>::quiet_NaN(),
                -std::numeric_limits<double>::infinity(), std::numeric_limits<double>::denorm_min());
}

} // namespace
} // namespace Velk

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view format = Velk::AsBytes(data, size);
    Velk::CheckWithEveryKindOfArgument(format);
    Velk::CheckWithEveryKindOfArgument(Velk::ToUtf16(format));
    return 0;
}
