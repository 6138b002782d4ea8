#include "engine/ui/widgets/textentries/ScreenTextEntry.h"

#include "engine/foundation/records/Fields.h"
#include "engine/ui/widgets/WidgetLabel.h"

namespace Velk
{

void ScreenTextEntryDef::Describe(Fields& fields)
{
    fields("labelFontId", labelFontId);
    fields("textEntryFontId", textEntryFontId);
}

ScreenTextEntry::ScreenTextEntry(StringView name, const ScreenTextEntryDef& def, TextEntryCallback* callback)
    : ScreenWindow(name), def(def), textEntry(u"textEntry", callback)
{
    textEntry.SetBlocksCursor(false);
    AddChild(textEntry);
}

void ScreenTextEntry::Describe(Fields& fields)
{
    ScreenWindow::Describe(fields);
    fields("labelWidth", labelWidth);
    fields("labelText", labelText);
}

void ScreenTextEntry::OnAreaChanged()
{
    textEntry.SetArea(GetAreaBesideLabel(*this, labelWidth));
}

void ScreenTextEntry::Render(Point /*cursor*/)
{
    // In every frame, since the shared definition may be reloaded without this window being laid out.
    textEntry.SetFont(def.textEntryFontId);
    RenderWidgetLabel(*this, labelWidth, labelText.GetTextIfSet(), def.labelFontId);
}

} // namespace Velk
