// Converts any file as an entity definition.
//
// Seeds: tests/data/samples/*/*.entity examples/*.entity

#include "fuzz/support/ConversionCheck.h"
#include "fuzz/support/FuzzTarget.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckConversion(Velk::DataKind::Entity, Velk::AsBytes(data, size));
    return 0;
}
