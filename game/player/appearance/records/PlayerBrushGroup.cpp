/*
 * Reads a group's file into one list of brushes for each kind of image, and hands them out by kind
 * and choice.
 */
#include "game/player/appearance/records/PlayerBrushGroup.h"

#include "engine/archive/FileArchiveSystem.h"
#include "engine/foundation/files/FilePath.h"
#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/ListReader.h"
#include "engine/ui/brushes/BrushLayout.h"

namespace Velk
{

StringView PlayerBrushGroup::GetName() const
{
    return GetFileNameWithoutExtension(path);
}

void PlayerBrushGroup::ReadFile(Label countLabel, NameTable kindNames)
{
    brushesByKind.Clear();
    LoadFields(path, [&](Fields& fields) {
        const ListReader choices(fields.GetArchive(), countLabel, ListReader::unlimited,
                                 kindNames.size() * sizeof(Brush));
        for (Label kindName : kindNames)
        {
            BrushLayout layout;
            fields(kindName, layout);

            DynamicVector<Brush>& brushes = brushesByKind.EmplaceBack();
            // All kinds get the same number of brushes, so GetCount may ask the first list alone.
            brushes.Resize(choices.GetCount());
            layout.SetupBrushes(brushes);
        }
    });
}

const Brush* PlayerBrushGroup::GetBrush(int kind, int index) const
{
    // The test for an empty group also keeps the remainder below from dividing by 0. With 5
    // choices, index 7 gives brush 2.
    if (!brushesByKind.IsValidIndex(kind) || index < 0 || GetCount() == 0)
        return nullptr;
    return &brushesByKind[kind][index % GetCount()];
}

} // namespace Velk
