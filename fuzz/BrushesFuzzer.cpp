// Converts any file as a brush set.
//
// Seeds: tests/data/samples/*/*.brushes tests/data/convert/*.brushes examples/*.brushes

#include "fuzz/support/ConversionCheck.h"
#include "fuzz/support/FuzzTarget.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckConversion(Velk::DataKind::Brushes, Velk::AsBytes(data, size));
    return 0;
}
