#!/usr/bin/env python3
"""Writes the galaxy view's data files: the coronas, far stars, elevators and their cars, the skybox tables, the
starscape, the lens flare and the bloom values in data/GameInfo/, the HUD colours in data/Window/colors.color, and the
effect files of data/PipelineEffect/ with the techniques that each offers.

The look is one: dark space, pale text and cyan accents.
"""

from artlib import Color, TextFile, Vector, data_path

# The backdrops, each with the light that it casts on what lies in front of it. A star names the backdrops that suit it.
SKYBOXES = [
    # name, diffuse lit, diffuse dark, ambient lit, ambient dark, specular, dust
    ("SkyboxBackdrop-Azure", "fff2faff", "ff203850", "ff3a5670", "ff0c1622", "ffd8f0ff", "ff6fa8d8"),
    ("SkyboxBackdrop-Ember", "fffff0dc", "ff402418", "ff5a4030", "ff1a0e08", "fffff0d8", "ffd89a6a"),
    ("SkyboxBackdrop-Violet", "fff6eeff", "ff302040", "ff4c3a66", "ff140c20", "ffeee0ff", "ffa88ad8"),
]


def write_coronas():
    f = TextFile()
    with f.record("starInfo"):
        f.values([("textureName", "StarCorona"), ("radiusMultiplier", 3.2)])
    with f.record("planetInfo"):
        f.values([("textureName", "PlanetGlow"), ("radiusMultiplier", 1.22)])
    with f.record("colonizePlanetInfo"):
        f.values([("solidDuration", 4.0), ("fadeInDuration", 0.5), ("fadeOutDuration", 2.0), ("size", 2600.0),
                  ("distanceOffset", 900.0)])
    f.save(data_path("GameInfo", "Corona.coronadata"))


def write_far_stars():
    f = TextFile()
    f.values([("numArms", 3), ("numPointsOnArm", 13), ("deltaAngle", 0.42), ("deltaAngleMult", 1.0),
              ("deltaDist", 0.09), ("deltaDistMult", 1.04), ("randomDist", 0.05), ("maxPointWidth", 0.55),
              ("minPointWidth", 0.12), ("starPseudoCameraSpaceMultiplier", 0.012),
              ("planetPseudoCameraSpaceMultiplier", 1.0), ("starCoronaWidth", 2.4), ("starIconWidth", 1.6)])
    f.save(data_path("GameInfo", "FarStar.data"))


def write_elevators():
    f = TextFile()
    f.values([("carWidth", 70.0), ("carHeight", 160.0), ("numCars", 4), ("carPathMinTDelta", 0.35),
              ("carPathOffsetDist", 45.0), ("carPathMaxTravelTimeOffset", 9.0),
              ("explosionEffectName", "ElevatorExplosion"), ("maxTravelTime", 12.0)])
    f.save(data_path("GameInfo", "PlanetElevators.data"))

    cars = TextFile()
    cars.values([("textureFileName", "PlanetCars"), ("numFrames", 8), ("numFramesPerRow", 4)])
    cars.lines += ["startTopLeft [ 0 , 0 ]", "frameSize [ 32 , 64 ]", "frameStride [ 32 , 64 ]"]
    cars.save(data_path("TextureAnimations", "planetcars.texanim"))


def write_skyboxes():
    stars = TextFile()
    stars.value("starsMesh", "SkyboxStars")
    stars.save(data_path("GameInfo", "SkyBoxProperties.skyboxstarsdata"))

    f = TextFile()
    f.value("numProperties", len(SKYBOXES))
    for name, diffuse_lit, diffuse_dark, ambient_lit, ambient_dark, specular, dust in SKYBOXES:
        theme = name.split("-")[1]
        with f.record("properties"):
            f.value("meshName", name)
            for label, colour in [("diffuseLiteColor", diffuse_lit), ("diffuseDarkColor", diffuse_dark),
                                  ("ambientLiteColor", ambient_lit), ("ambientDarkColor", ambient_dark),
                                  ("specularColor", specular), ("dustCloudColor", dust)]:
                f.value(label, Color.hex(colour))
            f.value("numFarStarIconCloudTextureNames", 3)
            for index in range(3):
                f.value("textureName", "FarStarCloud-%s-%d" % (theme, index))
            f.value("environmentMapName", "SkyboxReflection-" + theme)
    f.save(data_path("GameInfo", "SkyBoxProperties.skyboxbackdropdata"))


def write_starscape():
    f = TextFile()
    f.values([("starWidth", 260.0), ("starHeight", 260.0), ("starDistance", 50000.0), ("starBlinksPerSecond", 2.0),
              ("starFadeDuration", 0.6)])
    names = ["StarscapeStar-White", "StarscapeStar-Blue"]
    for index in range(10):
        f.value("starTextureName:%d" % index, names[index] if index < len(names) else "")
    f.save(data_path("GameInfo", "Starscape.starscapedata"))


def write_lens_flare():
    f = TextFile()
    f.values([("planetModuleSizeScale", 0.5), ("capitalShipSizeScale", 0.8), ("frigateSizeScale", 0.6),
              ("planetSizeScale", 1.0), ("fighterSizeScale", 0.2)])
    halos = [
        ("LensFlareGlow", 1.0, 1.6, "c0fff4e0"),
        ("LensFlareRing", 0.55, 0.7, "6080e0ff"),
        ("LensFlareDisc", 0.25, 0.35, "5040c8ff"),
        ("LensFlareDisc", -0.15, 0.6, "40a0ffe8"),
        ("LensFlareRing", -0.45, 1.1, "3060ffd0"),
        ("LensFlareDisc", -0.8, 0.25, "70c0f0ff"),
    ]
    f.value("numHalos", len(halos))
    for texture, length, scale, colour in halos:
        with f.record("halo"):
            f.values([("textureName", texture), ("lengthScale", length), ("imageScale", scale),
                      ("imageColor", Color.hex(colour))])
    f.save(data_path("GameInfo", "LensFlare.lensflaredata"))


def write_post_process():
    f = TextFile()
    f.values([("gaussianMultiplier", 1.25), ("gaussianStdDev", 2.5), ("particleColorMultiplier", 1.0),
              ("beamColorMultiplier", 1.2), ("shipColorMultiplier", 0.3), ("asteroidColorMultiplier", 0.15),
              ("planetCoronaColorMultiplier", 0.8), ("starCoronaColorMultiplier", 1.0),
              ("skyboxColorMultiplier", 0.45), ("skyboxIntensityThreshold", 0.65)])
    f.save(data_path("GameInfo", "PostProcessData.postprocessdata"))


# The HUD colours, in the order of the file. Cyan accents on dark space, pale text.
PALE = "ffdce8f0"
CYAN = "ff4fd8ff"
PLAYER_COLOURS = ["ff3fa8ff", "ffff5a4a", "ff5ae07a", "ffffd04a", "ffc86aff", "ffff9a3c", "ff4ae8d8", "ffff6ab8",
                  "ffb8c8d8", "ff9ac83c"]
CHAT_CONTEXTS = ["GameSystemMessage", "GameMessageToAllSent", "GameMessageToAllReceived", "GameMessageToAlliesSent",
                 "GameMessageToAlliesReceived", "GameMessageToOneSent", "GameMessageToOneReceived",
                 "GameMessageToOneAllySent", "GameMessageToOneAllyReceived", "NOXSentChannelMessage",
                 "NOXReceivedChannelMessage", "NOXSentFriendMessage", "NOXReceivedFriendMessage", "NOXSentWhisper",
                 "NOXSentWhisperFailed", "NOXReceivedWhisper", "NOXServerMessage", "NOXJoinedChannel",
                 "NOXChannelAddedPlayer", "NOXChannelRemovedPlayer", "NOXFriendLoggedIn", "NOXFriendLoggedOut",
                 "NOXFriendChangedChannel", "IgnoreNameAdded", "IgnoreNameRemoved"]
TRAVEL_LINES = ["Moving", "Hyperspacing", "Attacking", "TargetPosition", "ArbitraryPosition",
                "ArbitraryPositionOnPlane", "ArbitraryPositionPlaneOffset", "RallyPoint"]
TRAVEL_LINE_BASE = ["8040c8ff", "80a070ff", "80ff5040", "8060e0a0", "8040c8ff", "6040c8ff", "4040c8ff", "80ffd04a"]
TRAVEL_LINE_PULSE = ["ffa0ecff", "ffd8c0ff", "ffffa090", "ffb0ffd8", "ffa0ecff", "c0a0ecff", "a0a0ecff", "ffffeca0"]
BUSY = [("Attacking", "40ff4030", "e0ff5040"), ("Moving", "3040c8ff", "c060dcff"),
        ("Hyperspacing", "40a070ff", "e0c8a0ff"), ("Docking", "3060e0a0", "c0a0ffc8"),
        ("Ping", "40ffffff", "f0ffffff"), ("PlanetCultureTakeOverWarning", "40ff9a3c", "e0ffb060"),
        ("PlanetCultureTakeOverNotification", "40c86aff", "e0e0a0ff"),
        ("PlanetHyperspaceBlocked", "40ff4030", "e0ff7060"), ("CursorOverGameEvent", "404fd8ff", "f0a0f0ff"),
        ("RalliedTo", "40ffd04a", "e0ffe890"), ("Warning", "40ff6a30", "f0ff9a60")]


def hud_colours():
    entries = [("positive", "ff6ee890"), ("negative", "ffff6a5a"), ("notAvailable", "ff707c88"),
               ("highlight", CYAN), ("warning", "ffffb040"), ("unknown", "ff8c98a4"), ("normal", PALE),
               ("normalInverted", "ff0c1420"), ("subValue", "ff8ca8bc")]
    entries += [("playerColor:%d" % i, c) for i, c in enumerate(PLAYER_COLOURS)]
    entries += [("playerColor:NPC", "ffa0a0a0")]
    chat = {"GameSystemMessage": CYAN, "GameMessageToAllSent": PALE, "GameMessageToAllReceived": "fff0f4f8",
            "GameMessageToAlliesSent": "ff7ae0a0", "GameMessageToAlliesReceived": "ff90f0b0",
            "GameMessageToOneSent": "ffd0b0ff", "GameMessageToOneReceived": "ffe0c8ff",
            "GameMessageToOneAllySent": "ffa0e8c8", "GameMessageToOneAllyReceived": "ffb8f4d8",
            "NOXSentWhisperFailed": "ffff6a5a", "NOXServerMessage": "ffffd04a"}
    entries += [("chatTextContext:" + name, chat.get(name, "ffa8c4d8")) for name in CHAT_CONTEXTS]
    entries += [("minAllianceActivePlayer", "ff1a5a80"), ("maxAllianceActivePlayer", "ff4fd8ff"),
                ("minAllianceNeutral", "ff404850"), ("maxAllianceNeutral", "ffb0bcc8"),
                ("minAllianceFriendly", "ff1a6030"), ("maxAllianceFriendly", "ff5ae07a"),
                ("minAllianceEnemy", "ff701818"), ("maxAllianceEnemy", "ffff5a4a"),
                ("minHull", "ffff4a3a"), ("middleHull", "ffffd04a"), ("maxHull", "ff5ae07a"),
                ("minShields", "ff2050a0"), ("maxShields", "ff4fd8ff"),
                ("minAntiMatter", "ff502090"), ("maxAntiMatter", "ffc890ff"),
                ("minPlanetHealth", "ffff4a3a"), ("maxPlanetHealth", "ff5ae07a"),
                ("minConstruction", "ff1a5a80"), ("maxConstruction", "ff4fd8ff"),
                ("minDeconstruction", "ff803018"), ("maxDeconstruction", "ffff9a3c"),
                ("minUpgradePlanetModuleLevel", "ff2a6a90"), ("maxUpgradePlanetModuleLevel", "ffa0f0ff"),
                ("researchPoints", "ff7ab8ff"), ("researchExperience", "ffc8a0ff"),
                ("researchUpgradePercentage", CYAN),
                ("windowTextEnabled", PALE), ("windowTextDisabled", "ff5a6670"), ("windowTextHighlighted", CYAN),
                ("travelGridColor:SolarSystem", "30408cc0"), ("travelGridColor:Planet", "404fb8e8"),
                ("connectionColor", "a04fb8e8"), ("wormholeConnectionColor", "a0c890ff"),
                ("cultureConnectionColor", "80ffc860")]
    entries += [("travelLineBaseColor:" + k, c) for k, c in zip(TRAVEL_LINES, TRAVEL_LINE_BASE)]
    entries += [("travelLinePulseColor:" + k, c) for k, c in zip(TRAVEL_LINES, TRAVEL_LINE_PULSE)]
    entries += [("planetRangeColor:HyperspaceStart", "604fd8ff"),
                ("planetRangeColor:HyperspaceVisibility", "30a0c8e0")]
    for name, low, high in BUSY:
        entries += [("isBusyEntityUnderlayColor:%sMin" % name, low), ("isBusyEntityUnderlayColor:%sMax" % name, high)]
    entries += [("fancyBandBoxOutlineColor", CYAN)]
    entries += [("loadBarProgressColor:0", "ff1a5a80"), ("loadBarProgressColor:1", "ff34a8d8"),
                ("loadBarProgressColor:2", "ffa0f0ff")]
    entries += [("barOutlineColor", "c0101820"), ("barGlowColor", "804fd8ff")]
    entries += [("barGlowAnimatedColor:%d" % i, "%02x4fd8ff" % (0x20 + 0x18 * min(i, 8 - i))) for i in range(9)]
    entries += [("pipColor:Selected", "ff7affa0"), ("pipColor:SubSelected", "ffffffff"),
                ("pipColor:BandBoxed", "c04fd8ff"),
                ("textListSelectionBackdropColor", "60184a68"), ("textListSelectionBorderColor", "c04fd8ff"),
                ("attackRangeColor", "80ff5a4a"), ("abilityRangeColor", "804fd8ff"),
                ("empireWindowBackdropColor", "c0060c14"),
                ("marketBuyPriceColor", "ff6ee890"), ("marketSellPriceColor", "ffffd04a")]
    return entries


def write_hud_colours():
    entries = hud_colours()
    assert len(entries) == 144 and len({label for label, _ in entries}) == 144
    f = TextFile()
    for label, colour in entries:
        f.value(label, Color.hex(colour))
    f.save(data_path("Window", "colors.color"))


# Each effect file offers the techniques from the plainest up; a device takes the best that it can run.
EFFECTS = {
    "SetupDefaultStates.fx": "the states that every frame starts from",
    "Prim2D.fx": "quads in screen pixels, blended by their alpha",
    "Prim2DShowChannel.fx": "one channel of a texture, for developers",
    "Prim2DAdditive.fx": "quads in screen pixels that add their light",
    "Prim3D_Mesh.fx": "a lit mesh in space",
    "Prim3D_Primative.fx": "lines and quads in space, blended by their alpha",
    "Particle_Additive.fx": "particle sprites that add their light",
    "Particle_Mesh.fx": "glowing particle meshes",
    "Particle_MeshOld.fx": "glowing particle meshes, the older blend",
    "Particle_AlphaMesh.fx": "translucent lit particle meshes",
    "Particle_NotAdditive.fx": "particle sprites blended by their alpha",
    "Beam_Additive.fx": "beams that add their light",
    "Beam_NotAdditive.fx": "beams blended by their alpha",
    "TransformedNoLight.fx": "pre-transformed quads without light",
    "VQ_Asteroid.fx": "asteroids, lit by their star and the backdrop",
    "VQ_Exhaust.fx": "engine exhaust",
    "VQ_Ship.fx": "ships and modules, lit by their star, in their owner's colour",
    "VQ_ShipBuilding.fx": "a ship or module as it is built",
    "VQ_ShipPhasedOut.fx": "a ship out of phase",
    "VQ_Planet.fx": "planets with their cloud layer",
    "VQ_Star.fx": "the burning surface of a star",
    "VQ_Skybox.fx": "the backdrop and the far stars around the camera",
    "VQ_Shield.fx": "shield meshes",
    "VQ_ShieldImpact.fx": "the flash of a hit on a shield",
    "VQ_StarCorona.fx": "the corona around a star",
    "VQ_PlanetCorona.fx": "the glow of a planet's atmosphere",
    "VQ_BandBox.fx": "the box of a selection being dragged",
    "VQ_AsteroidBloom.fx": "asteroids as the source of bloom",
    "VQ_ShipBloom.fx": "ships and modules as the source of bloom",
    "VQ_PlanetBloom.fx": "planets as the source of bloom",
    "VQ_StarBloom.fx": "stars as the source of bloom",
    "VQ_SkyboxBloom.fx": "the backdrop as the source of bloom",
    "PostProcessBloom.fx": "the down-sample and the two blurs of bloom",
    "PostProcessFinal.fx": "the scene and its bloom put together",
}

TECHNIQUES = ["RenderWithoutVertexShader", "RenderWithoutPixelShader", "RenderWithPixelShader"]


def write_effects():
    for name, purpose in EFFECTS.items():
        lines = ["// %s: %s." % (name, purpose), ""]
        for technique in TECHNIQUES:
            lines += ["technique %s" % technique, "{", "    pass P0", "    {", "    }", "}", ""]
        with open(data_path("PipelineEffect", name), "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines))


def main():
    import os
    os.makedirs(data_path("PipelineEffect"), exist_ok=True)
    write_coronas()
    write_far_stars()
    write_elevators()
    write_skyboxes()
    write_starscape()
    write_lens_flare()
    write_post_process()
    write_hud_colours()
    write_effects()


if __name__ == "__main__":
    main()
