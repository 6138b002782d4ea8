#!/usr/bin/env python3
"""Writes the fonts of data/Font/: for each use of text, the height in pixels at which the interface is laid out and
the typeface that draws it.

Every font is one of the free DejaVu faces that Debian's package fonts-dejavu-core installs, which a desktop finds by
its family name; the game ships no typeface of its own. The headless device draws each with its fixed-width font at
the same height, so pictures made without a display show the same text in the same places. Heights suit a screen of
1280 by 720: the body of the HUD at 12 pixels, figures and the lines that a player reads at a glance larger, the titles
of whole screens largest.
"""

from artlib import TextFile, data_path

SANS = "DejaVu Sans"
MONO = "DejaVu Sans Mono"

# name, height in pixels, typeface
FONTS = [
    ("Debugger", 12, MONO),
    ("ListItem", 14, SANS),
    ("ListItemSmall", 12, SANS),
    ("ChatListItem", 13, SANS),
    ("WindowTitle", 20, SANS),
    ("WindowSubTitle", 16, SANS),
    ("WindowSubTitle2", 14, SANS),
    ("ButtonLabel", 14, SANS),
    ("HudIconNumberOverlay", 11, SANS),
    ("InfoCardCapitalShipLevel", 12, SANS),
    ("InfoCardKing", 15, SANS),
    ("InfoCardStandard", 12, SANS),
    ("PlanetNameMainView", 13, SANS),
    ("PlanetNameEmpireWindow", 12, SANS),
    ("ResearchTreeName", 12, SANS),
    ("NetworkConnectionStatus", 14, SANS),
    ("NotificationPlayer", 14, SANS),
    ("NotificationUser", 14, SANS),
    ("Label", 12, SANS),
    ("AssetAndResourceAmount", 14, SANS),
    ("TextEntry", 14, SANS),
    ("ChatTextEntry", 13, SANS),
    ("ScuttleInfo", 12, SANS),
    ("StatisticsNumber", 13, MONO),
    ("Tutorial", 14, SANS),
    ("EntityGroupHeader", 12, SANS),
    ("PlaybackWindowTime", 14, MONO),
    ("PlayerName", 14, SANS),
    ("EntityName", 14, SANS),
    ("RaceName", 13, SANS),
    ("SlotStatus", 13, SANS),
    ("PlayerTeam", 13, SANS),
    ("TabbedScreenTitle", 24, SANS),
    ("GameOverTitle", 32, SANS),
]


def write_fonts():
    for name, height, typeface in FONTS:
        f = TextFile()
        with f.record("Font"):
            f.values([("Height", height), ("TypeFaceName", typeface)])
        f.save(data_path("Font", name + ".font"))


if __name__ == "__main__":
    write_fonts()
