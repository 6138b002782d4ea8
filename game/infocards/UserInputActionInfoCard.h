#pragma once

#include "game/infocards/InfoCardStringInfo.h"
#include "game/rules/records/UserInputID.h"

namespace Velk
{

class Brush;
class InfoCardInterfaceView;
struct InfoCardEnvironment;
struct InfoCardLayout;
struct UserInputActionInfoCardHeader;

/// What the card of a button that performs a user action is built for: the button's action and, for a slot of the
/// action grid, the action of its other mouse button.
struct UserInputActionInfoCardContext
{
    InfoCardLayout& layout;
    float alpha = 1.0f; ///< The layout's.
    UserInputID valueA = UserInputID::Invalid;
    UserInputID valueB = UserInputID::Invalid;
};

/// The action of a subject's number; Invalid for a number that names none.
UserInputID ToUserInputAction(int value);

/// The card of a user action: its title, the state that it would change, its description, what it depends on, and
/// the keys bound to it and to the button's other action. Each section looks at the action itself and adds nothing
/// for the others, so both builds of a frame add the same rows.
void BuildUserInputActionInfoCard(const UserInputActionInfoCardContext& context);

/// The icon, the texts and the label in the key rows of an action, as its row gives them; the icon, found as the row
/// says, only for an action whose card has a title.
UserInputActionInfoCardHeader GetUserInputActionInfoCardHeader(UserInputID action,
                                                               const InfoCardEnvironment& environment);

void AddUserInputActionTitle(const UserInputActionInfoCardContext& context);
void AddUserInputActionDescription(const UserInputActionInfoCardContext& context);

/// The keys bound to the action and, where the other action has a label, to that one, then a gap; nothing while the
/// setting "ShowUserInputOnInfoCards" is off or there is no action.
void AddUserInputMappingRows(const UserInputActionInfoCardContext& context);

bool HasUserInputMapping(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view);
InfoCardStringInfo MakeMappingLabelItem(const UserInputActionInfoCardHeader& header, float alpha);
InfoCardStringInfo MakeMappingItem(const UserInputActionInfoCardHeader& header, const InfoCardInterfaceView& view,
                                   float alpha);

// The icons of the squad actions, from what is selected; null while nothing selected can take the action.

const Brush* GetSquadLaunchIconBrush();
const Brush* GetSquadDockIconBrush();
const Brush* GetSquadOwnerLaunchAllIconBrush(int slot);
const Brush* GetSquadOwnerDockAllIconBrush(int slot);

} // namespace Velk
