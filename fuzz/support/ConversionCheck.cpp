/*
 * Converts the bytes to each archive format within a fresh engine, and converts each result once
 * more onto itself.
 */
#include "fuzz/support/ConversionCheck.h"

#include "fuzz/support/FuzzEngine.h"
#include "fuzz/support/FuzzTarget.h"

#include <filesystem>

namespace Velk
{

void CheckConversion(DataKind kind, std::string_view bytes)
{
    const FuzzEngine engine;
    const FilePath source = engine.WriteFile("source", bytes);

    for (const ArchiveType format : {ArchiveType::Binary, ArchiveType::Text})
    {
        const char* name = format == ArchiveType::Text ? "text" : "binary";
        // The relative name resolves in the temporary folder, which the engine has made the
        // current one.
        const FilePath converted = FilePath::Native(name);
        const bool succeeded = bool(Convert({kind, source, converted, format}));
        Require(succeeded == std::filesystem::exists(name), "the destination exists exactly after a success");
        // A refusal as binary ends the check, so text is not tried.
        if (!succeeded)
            return;

        Require(bool(Convert({kind, converted, converted, format})), "a converted file converts again");
    }
}

} // namespace Velk
