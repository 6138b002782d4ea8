#include "game/screens/frontend/SelectGameSaveTypeWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/records/Label.h"
#include "engine/ui/painter/WindowPainter.h"

#include <algorithm>

namespace Velk
{
namespace
{

SavedGameKind FindFirstKind(SaveKindFilter filter)
{
    const SaveKindList kinds = GetAllowedKinds(filter);
    return kinds.IsEmpty() ? SavedGameKind::SaveSinglePlayer : kinds.Front();
}

} // namespace

void SelectGameSaveTypeWindow::Def::Describe(Fields& fields)
{
    fields("changeTypeButton", owner.changeTypeButton);
    for (const SavedGameKind kind : EnumValues<SavedGameKind>())
        fields(FormattedLabel("labelText-%s", GetSaveKindLabelName(kind)), labelTexts[kind]);
}

SelectGameSaveTypeWindow::SelectGameSaveTypeWindow(SelectGameSaveTypeWindowCallback& callback, SaveKindFilter filter)
    : ScreenWindow(u"SelectGameSaveTypeWindow"), callback(callback), filter(filter), currentKind(FindFirstKind(filter)),
      changeTypeButton(u"changeTypeButton", [this](PressKind kind) { Step(kind); })
{
    AddChild(changeTypeButton);
    UseDefinition(def, windowDefName);
}

SelectGameSaveTypeWindow::~SelectGameSaveTypeWindow()
{
    RemoveAllChildren();
}

StringView SelectGameSaveTypeWindow::GetListLabelText() const
{
    return def.labelTexts[currentKind].GetText();
}

void SelectGameSaveTypeWindow::Step(PressKind kind)
{
    const SaveKindList kinds = GetAllowedKinds();
    const int count = kinds.GetCount();
    if (count == 0)
        return;
    const auto found = std::ranges::find(kinds, currentKind);
    const int position = found == kinds.end() ? -1 : int(found - kinds.begin());
    const int step = kind == PressKind::SecondaryClick ? -1 : 1;
    currentKind = kinds[((position + step) % count + count) % count];
    callback.OnSaveTypeSelected(*this);
}

void SelectGameSaveTypeWindow::Render(Point /*cursor*/)
{
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
