#pragma once

#include "engine/foundation/GlobalSystem.h"
#include "engine/foundation/containers/EnumArray.h"
#include "engine/foundation/text/DynamicString.h"
#include "engine/ui/widgets/mappings/UIMappingSource.h"
#include "game/hud/input/UserInputID.h"
#include "game/hud/input/UserInputMappings.h"

namespace Velk
{

/// The bindings of the logical inputs. To a UIMappingList, an input is the number of its UserInputID.
class UserInputSystem final : public GlobalSystem<UserInputSystem>, public UIMappingSource
{
public:
    /// Reads "uimappings.setting" over the defaults. A missing or outdated file is written anew.
    void Initialize();
    void SaveMappings();

    const UserInputMappings& GetMappings(UserInputID input) const { return mappings[input]; }
    FixedString<256> FormatMappings(UserInputID input) const { return FormatMappingInfo(mappings[input]); }

    // What the player can change. Each change is saved at once.

    void ClearMappings(UserInputID input);
    void RestoreDefaultMappings();

    /// Has the input wait for its new binding, which is the next key or button that is released.
    void BeginRebinding(UserInputID input) { rebindingInputId = input; }
    bool IsRebinding() const { return IsValid(rebindingInputId); }

    /// Adds the binding to the input that waits for one; false when none does.
    bool FinishRebinding(const MappingInfo& mapping);

private:
    class CustomVersionedFileArchive;

    void SetDefaultMappings();

    int GetCategoryCount() const override;
    DynamicVector<int> ListInputs(int category) const override;
    WindowText GetCategoryText(int category) const override;
    WindowText GetInputText(int input) const override;
    WindowText GetMappingsText(int input) const override { return FormatMappings(UserInputID(input)); }

    EnumArray<UserInputID, UserInputMappings> mappings;
    UserInputID rebindingInputId = UserInputID::Invalid;
};

DynamicString GetUIMappingsPath();

} // namespace Velk
