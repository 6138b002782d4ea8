// Converts any file as a mesh.
//
// Seeds: tests/data/samples/*/*.mesh examples/*.mesh

#include "fuzz/support/ConversionCheck.h"
#include "fuzz/support/FuzzTarget.h"

int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Velk::CheckConversion(Velk::DataKind::Mesh, Velk::AsBytes(data, size));
    return 0;
}
