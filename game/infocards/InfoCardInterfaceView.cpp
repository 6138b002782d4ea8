/*
 * Turns a null view into one shared inert instance, so callers need no null check.
 */
#include "game/infocards/InfoCardInterfaceView.h"

namespace Velk
{

const InfoCardInterfaceView& InfoCardInterfaceView::OrInert(const InfoCardInterfaceView* view)
{
    static const InfoCardInterfaceView inert;
    return view ? *view : inert;
}

} // namespace Velk
