#include "game/hud/chat/ChatWindow.h"

#include "engine/foundation/records/Fields.h"
#include "engine/foundation/time/Clock.h"
#include "engine/ui/painter/WindowPainter.h"

namespace Velk
{

void ChatWindowDef::AreasDef::Describe(Fields& fields)
{
    fields("offsetFromTop", offsetFromTop);
    fields("size", size);
}

void ChatWindowDef::Describe(Fields& fields)
{
    fields("messageVisibleTime", messageVisibleTime);
    fields("messageFadeTime", messageFadeTime);
    fields("textEntryHeight", textEntryHeight);
    fields("textListTopOffset", textListTopOffset);
    fields("lowResFloatingAreasDef", lowResFloatingAreasDef);
    fields("highResFloatingAreasDef", highResFloatingAreasDef);
    fields("embeddedAreasDef", embeddedAreasDef);
}

ChatWindow::ChatWindow()
    : FocusWindow(u"ChatWindow"),
      textList(u"ChatTextList", FontId::ChatListItem, {.hasScrollBar = false, .drawBackdrop = false}),
      textEntry(u"ChatTextEntry")
{
    SetBlocksCursor(false);
    textList.SetBlocksCursor(false);
    textEntry.SetMaxLength(maxTextLength);
    textEntry.SetVisible(false);
    AddChildren(textList, textEntry);
    def.RegisterDef(u"ChatWindow");
}

void ChatWindow::AddMessage(StringView text, const Color& color)
{
    if (textList.GetItemCount() == TextList::maxItems)
        textList.RemoveItem(0);
    const float now = Clock::Get().GetProgramTime();
    textList.AddItem({.text = DynamicString(text),
                      .color = color,
                      .blink = TextListItem::Blink{now + def.messageVisibleTime, def.messageFadeTime}});
    textList.ScrollToItem(textList.GetItemCount() - 1);
}

void ChatWindow::OpenTextEntry()
{
    textEntry.SetVisible(true);
    SetFocus(textEntry);
    entryOpen = true;
    RefreshMessageTimes();
}

void ChatWindow::CloseTextEntry()
{
    textEntry.SetVisible(false);
    entryOpen = false;
}

void ChatWindow::Reset()
{
    textList.ClearItems();
    textEntry.SetText(u"");
    CloseTextEntry();
}

void ChatWindow::RefreshMessageTimes()
{
    const float now = Clock::Get().GetProgramTime();
    for (TextListItem& item : textList.GetItems())
        item.blink = TextListItem::Blink{now + def.messageVisibleTime, def.messageFadeTime};
}

void ChatWindow::LayOut()
{
    const Window* hud = GetParent();
    if (!hud)
        return;
    const ChatWindowDef::AreasDef& place = embedded                                     ? def.embeddedAreasDef
                                           : hud->GetArea().GetWidth() > lowResMaxWidth ? def.highResFloatingAreasDef
                                                                                        : def.lowResFloatingAreasDef;
    const int left = hud->GetArea().GetCenter().x - place.size.width / 2;
    const Rectangle area{left, place.offsetFromTop, left + place.size.width, place.offsetFromTop + place.size.height};
    if (area == GetArea())
        return;
    SetArea(area);
    textList.SetArea({area.left, area.top + def.textListTopOffset, area.right, area.bottom});
    textEntry.SetArea({area.left, area.top, area.right, area.top + def.textEntryHeight});
    textList.ScrollToItem(textList.GetItemCount() - 1);
}

void ChatWindow::Render(Point /*cursor*/)
{
    LayOut();
    const std::span<const TextListItem> lines = textList.GetItems();
    const bool isListShown = !lines.empty() && lines.back().GetBlinkAlpha() > 0.0f;
    if (textList.IsVisible() != isListShown)
        textList.SetVisible(isListShown);
    if (entryOpen)
        WindowPainter::Get().AddRectangleBorder(textEntry.GetArea(), GetAlphaColor(Color(NamedColor::DarkCyan)), 1);
    WindowPainter::Get().OutlineArea(GetArea(), NamedColor::White);
}

} // namespace Velk
