#pragma once

#include "engine/foundation/containers/DynamicVector.h"
#include "engine/foundation/files/FileSystem.h"
#include "engine/foundation/text/StringView.h"
#include "engine/services/Directories.h"

namespace Velk
{

/// All groups of themes, or of pictures, in the order in which their files were found.
template<class Group>
class PlayerBrushGroups : public DynamicVector<Group>
{
public:
    /// Replaces the groups with those in the tree of the folder "Window".
    void Load()
    {
        this->Clear();
        const DynamicString folder = FileSystem::Get().GetDataPath(Directories::Get().GetDirectory(Directory::Window));
        for (const FileSystem::FileInfo& file : FileSystem::FindFiles(folder, Group::fileExtension))
            this->EmplaceBack(file.path).Read();
    }

    /// Of the first group with exactly that name, or -1.
    int FindIndex(StringView name) const
    {
        for (int index = 0; index < this->GetCount(); ++index)
        {
            if ((*this)[index].GetName() == name)
                return index;
        }
        return -1;
    }

    /// Null for an index that no group has.
    const Group* TryGet(int index) const { return this->IsValidIndex(index) ? &(*this)[index] : nullptr; }
};

} // namespace Velk
