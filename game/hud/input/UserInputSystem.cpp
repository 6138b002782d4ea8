#include "game/hud/input/UserInputSystem.h"

#include "engine/archive/VersionedFileArchive.h"
#include "engine/foundation/records/Fields.h"
#include "engine/services/Directories.h"
#include "engine/services/StringSystem.h"
#include "game/hud/input/DefaultMappings.h"
#include "game/hud/input/UserInputTable.h"

namespace Velk
{
namespace
{

/// Raise it with any change to the inputs. A file of another version is replaced by the defaults.
constexpr int fileVersion = 122;

} // namespace

DynamicString GetUIMappingsPath()
{
    return Directories::Get().GetFilePath(Directory::Setting, u"uimappings.setting");
}

class UserInputSystem::CustomVersionedFileArchive final : public VersionedFileArchive
{
public:
    explicit CustomVersionedFileArchive(UserInputSystem& system)
        : VersionedFileArchive(GetUIMappingsPath(), ArchiveType::Text, fileVersion), system(system)
    {}

private:
    void ReadBody(Archive& archive) override { Describe(Fields::Reading(archive)); }
    void WriteBody(Archive& archive) const override { Describe(Fields::Writing(archive)); }

    void Describe(Fields fields) const
    {
        for (const UserInputID input : EnumValues<UserInputID>())
            fields(GetUserInputName(input), system.mappings[input]);
    }

    UserInputSystem& system;
};

void UserInputSystem::Initialize()
{
    SetDefaultMappings();
    CustomVersionedFileArchive(*this).Load();
}

void UserInputSystem::SaveMappings()
{
    CustomVersionedFileArchive(*this).SaveDefaults();
}

void UserInputSystem::SetDefaultMappings()
{
    mappings = {};
    for (const DefaultMapping& entry : GetDefaultMappings())
        mappings[entry.input].AddMapping(entry.mapping);
}

void UserInputSystem::ClearMappings(UserInputID input)
{
    mappings[input].bindings.Clear();
    SaveMappings();
}

void UserInputSystem::RestoreDefaultMappings()
{
    SetDefaultMappings();
    SaveMappings();
}

bool UserInputSystem::FinishRebinding(const MappingInfo& mapping)
{
    if (!IsRebinding())
        return false;

    mappings[rebindingInputId].AddMapping(mapping);
    rebindingInputId = UserInputID::Invalid;
    SaveMappings();
    return true;
}

int UserInputSystem::GetCategoryCount() const
{
    return enumCount<UserInputCategory>;
}

DynamicVector<int> UserInputSystem::ListInputs(int category) const
{
    DynamicVector<int> inputs;
    for (const UserInputID input : EnumValues<UserInputID>())
    {
        if (GetUserInputCategory(input) == UserInputCategory(category) && !GetUserInputDisplayNameId(input).IsEmpty())
            inputs.PushBack(int(input));
    }
    return inputs;
}

WindowText UserInputSystem::GetCategoryText(int category) const
{
    return StringSystem::Get().GetString(GetUserInputCategoryNameId(UserInputCategory(category)));
}

WindowText UserInputSystem::GetInputText(int input) const
{
    return StringSystem::Get().GetString(GetUserInputDisplayNameId(UserInputID(input)));
}

} // namespace Velk
