#!/usr/bin/env python3
"""Writes the particle effects of data/Particle/ that explosions, weapons, engines, jumps, shields, abilities and the
lights and build points of the meshes name.

Each file keeps its name and its own life time (the game's definitions count on both); its emitters and affectors
follow from what its name says it is: an explosion's flash, fire or debris, a weapon's muzzle, travel or hit, an
engine's exhaust, a jump, a shield, or an ability of one race, large or small. Sizes are in the units of the meshes:
a frigate is some 160 long, a capital ship 600.
"""

import os
import re

from artlib import Color, TextFile, Vector, data_path

RACE_COLOURS = {"Tech": "ff4fd8ff", "Psi": "ffc88aff", "Phase": "ff6affc8"}
WEAPON_COLOURS = {"Autocannon": "ffffd890", "Gauss": "ffa0e0ff", "Ion": "ff80b0ff", "Laser": "ffff6050",
                  "PsiLaser": "ffe070ff", "Missile": "ffffb060", "PhaseMissile": "ff80ffd0", "Plasma": "ff70ff90",
                  "Pulse": "ff60f0ff", "Wave": "ffb0a0ff", "Bomb": "ffff9040", "Cannon": "ffffe0a0"}


class Emitter:
    def __init__(self, name, kind="Point", **values):
        self.name, self.kind = name, kind
        self.values = dict(rate=60.0, count=20, infinite_count=False, life=0.5, speed=(0.0, 0.0), spin=(0.0, 0.0),
                           colour="ffffffff", size=(50.0, 50.0), position=(0.0, 0.0, 0.0), start=0.0,
                           duration=0.5, infinite=False, effect="Particle_Additive.fx", texture="ParticleGlow",
                           attached=False, facing=0, variance=0.0, radius=(0.0, 0.0))
        self.values.update(values)

    def write(self, f):
        v = self.values
        f.value("EmitterType", self.kind)
        with f.record("EmitterContents"):
            f.values([("Name", self.name), ("Enabled", True), ("EmitRate", v["rate"]),
                      ("HasInfiniteEmitCount", v["infinite_count"]), ("MaxEmitCount", v["count"]),
                      ("hasEmitIntervals", False), ("emitIntervalRunDuration", 0.0),
                      ("emitIntervalWaitDuration", 0.0), ("ParticleLifeTime", v["life"]),
                      ("ParticleMinStartLinearSpeed", v["speed"][0]), ("ParticleMaxStartLinearSpeed", v["speed"][1]),
                      ("ParticleMinStartAngularSpeed", v["spin"][0]), ("ParticleMaxStartAngularSpeed", v["spin"][1]),
                      ("ParticleMinStartRotation", 0.0), ("ParticleMaxStartRotation", 6.283185),
                      ("ParticleStartMass", 1.0), ("ParticleStartColor", Color.hex(v["colour"])),
                      ("ParticleWidth", v["size"][0]), ("ParticleHeight", v["size"][1]), ("MeshName", ""),
                      ("Position", Vector(*v["position"]))])
            f.lines += ["\t\tOrientation", "\t\t\t [ 1.000000 0.000000 0.000000 ]",
                        "\t\t\t [ 0.000000 1.000000 0.000000 ]", "\t\t\t [ 0.000000 0.000000 1.000000 ]"]
            f.values([("RotateAboutForward", 0.0), ("RotateAboutUp", 0.0), ("RotateAboutCross", 0.0),
                      ("StartTime", v["start"]), ("HasInfiniteLifeTime", v["infinite"]),
                      ("TotalLifeTime", v["duration"]), ("BillboardAnchor", 0), ("ParticleFacing", v["facing"]),
                      ("PipelineEffectID", v["effect"]), ("AreParticlesAttached", v["attached"]),
                      ("numTextures", 2), ("textureName", v["texture"]), ("textureName", ""),
                      ("textureAnimationName", ""), ("textureAnimationSpawnType", "FirstFrame"),
                      ("textureAnimationOnParticleFPS", 0.0), ("ParticlesRotate", v["spin"][1] > 0.0),
                      ("MeshParticleRotationAxisType", 0), ("MeshParticleRotationAxis", Vector(0.0, 1.0, 0.0)),
                      ("RotationDirectionType", 2)])
            if self.kind == "Point":
                f.value("AngleVariance", v["variance"])
            elif self.kind == "Ring":
                low, high = v["radius"]
                f.values([("RingRadiusXMin", low), ("RingRadiusXMax", high), ("RingRadiusYMin", low),
                          ("RingRadiusYMax", high), ("ParticleMaxStartSpeedTangential", v.get("tangential", 0.0)),
                          ("ParticleMaxStartSpeedRingNormal", v.get("normal", 0.0)),
                          ("ScaleStartSpeedsByRadius", False), ("SpawnAngleStart", 0.0),
                          ("SpawnAngleStop", 6.283185), ("minSpawnHeight", 0.0), ("maxSpawnHeight", 0.0),
                          ("spawnDirectionIsParallelToPlane", True), ("isSpawnAngleRandom", True),
                          ("nonRandomSpawnLoopEmittedParticleCount", 0)])
            else:
                low, high = v["radius"]
                f.values([("SphereRadiusXMax", high), ("SphereRadiusXMin", low), ("SphereRadiusYMax", high),
                          ("SphereRadiusYMin", low), ("SphereRadiusZMax", high), ("SphereRadiusZMin", low),
                          ("ParticleMaxStartSpeedAzimuthalTangential", 0.0),
                          ("ParticleMaxStartSpeedPolarTangential", 0.0), ("ScaleStartSpeedsByRadius", False),
                          ("SpawnAngleLatitudinalStart", -1.570796), ("SpawnAngleLatitudinalStop", 1.570796),
                          ("SpawnAngleLongitudinalStart", 0.0), ("SpawnAngleLongitudinalStop", 6.283185)])


class Affector:
    def __init__(self, name, kind, fields, emitters=()):
        self.name, self.kind, self.fields, self.emitters = name, kind, fields, emitters

    def write(self, f):
        f.value("AffectorType", self.kind)
        with f.record("AffectorContents"):
            f.values([("Name", self.name), ("Enabled", True), ("StartTime", 0.0), ("HasInfiniteLifeTime", True),
                      ("TotalLifeTime", 0.0), ("UseYoungParticleAffectThreshold", False),
                      ("YoungParticleAffectThreshold", 0.0), ("UseOldParticleAffectThreshold", False),
                      ("OldParticleAffectThreshold", 0.0), ("AffectAttachedParticles", True),
                      ("numAttachedEmitters", len(self.emitters))])
            for emitter in self.emitters:
                f.value("attachedEmitterName", emitter)
            f.values(self.fields)


def fade(names, fade_in=0.0, fade_out=0.5):
    return Affector("Fade", "Fade", [("DoFadeOut", fade_out > 0.0), ("FadeOutTime", fade_out),
                                     ("DoFadeIn", fade_in > 0.0), ("FadeInTime", fade_in)], names)


def grow(names, rate):
    return Affector("Grow", "LinearInflate", [("WidthInflateRate", rate), ("HeightInflateRate", rate)], names)


def drag(names, coefficient):
    return Affector("Drag", "Drag", [("DragCoefficient", coefficient)], names)


def tint(names, start, end, period):
    return Affector("Tint", "ColorOscillator", [("TransitionPeriod", period), ("StartColor", Color.hex(start)),
                                                ("StartAlpha", 1.0), ("EndColor", Color.hex(end)),
                                                ("EndAlpha", 0.0)], names)


# --- Recipes ---------------------------------------------------------------------------------------------------------


def burst(name, colour, size, speed, count, life, texture="ParticleGlow", kind="Sphere", spread=0.0):
    return Emitter(name, kind, rate=count / 0.05, count=count, life=life, speed=speed, colour=colour,
                   size=(size, size), duration=0.05, texture=texture, radius=(0.0, spread), spin=(0.0, 1.5))


def explosion(part, scale, life):
    if part == "Flash":
        e = [burst("Flash", "ffffffe8", 3.0 * scale, (0.0, 0.0), 1, life * 0.4),
             burst("Glow", "ffffb060", 1.8 * scale, (0.0, 0.3 * scale), 6, life * 0.5)]
        return e, [grow(["Flash"], 2.0 * scale), fade(["Flash", "Glow"], 0.0, life * 0.4)]
    if part == "Fire":
        e = [burst("Fire", "ffff8a30", 0.9 * scale, (0.2 * scale, 0.8 * scale), 24, life * 0.8,
                   texture="ParticleSmoke", spread=0.3 * scale),
             burst("Smoke", "c0584c48", 0.8 * scale, (0.1 * scale, 0.4 * scale), 12, life,
                   texture="ParticleSmoke", spread=0.4 * scale)]
        e[1].values["effect"] = "Particle_NotAdditive.fx"
        return e, [grow(["Fire", "Smoke"], 0.9 * scale), drag(["Fire", "Smoke"], 1.5),
                   fade(["Fire", "Smoke"], 0.05, life * 0.6)]
    e = [burst("Debris", "ffc8c0b8", 0.12 * scale, (0.8 * scale, 2.0 * scale), 18, life,
               texture="ParticleDebris", spread=0.2 * scale),
         burst("Sparks", "ffffd8a0", 0.1 * scale, (1.5 * scale, 3.0 * scale), 30, life * 0.5, texture="ParticleSpark")]
    e[0].values["effect"] = "Particle_NotAdditive.fx"
    e[1].values["facing"] = 1
    return e, [drag(["Debris", "Sparks"], 0.8), fade(["Debris", "Sparks"], 0.0, life * 0.4)]


def exhaust(colour, size, infinite):
    e = Emitter("Exhaust", "Point", rate=30.0, infinite_count=True, count=0, life=0.4, speed=(-6 * size, -4 * size),
                colour=colour, size=(size, size), duration=0.5, infinite=True if infinite else False,
                variance=0.08)
    core = Emitter("Core", "Point", rate=1.0, count=1, life=0.5, colour="ffffffff", size=(size * 0.8, size * 0.8),
                   attached=True, duration=0.05)
    return [e, core], [fade(["Exhaust"], 0.0, 0.3), grow(["Exhaust"], -1.2 * size)]


def muzzle(colour, size):
    return ([burst("Flash", colour, size, (0.0, 0.0), 1, 0.15),
             Emitter("Sparks", "Point", rate=400.0, count=8, life=0.25, speed=(4 * size, 8 * size), colour=colour,
                     size=(size * 0.3, size * 0.3), duration=0.05, texture="ParticleSpark", variance=0.4, facing=1)],
            [fade(["Flash", "Sparks"], 0.0, 0.15)])


def travel(colour, size):
    return ([Emitter("Bolt", "Point", rate=1.0, count=1, life=0.5, colour=colour, size=(size, size), attached=True,
                     duration=0.05),
             Emitter("Trail", "Point", rate=40.0, infinite_count=True, count=0, life=0.3, colour=colour,
                     size=(size * 0.6, size * 0.6), duration=0.5, infinite=True)],
            [fade(["Trail"], 0.0, 0.25), grow(["Trail"], -size)])


def hit(colour, size):
    return ([burst("Flash", "ffffffff", size * 1.5, (0.0, 0.0), 1, 0.2),
             burst("Glow", colour, size, (0.0, size), 4, 0.35),
             burst("Sparks", colour, size * 0.25, (4 * size, 8 * size), 14, 0.3, texture="ParticleSpark")],
            [fade(["Flash", "Glow", "Sparks"], 0.0, 0.25), drag(["Sparks"], 2.0)])


def ring(colour, radius, life, expand=0.0):
    return ([Emitter("Ring", "Ring", rate=240.0, count=24, life=life, colour=colour, size=(radius * 0.3,) * 2,
                     duration=0.1, radius=(radius * 0.95, radius), normal=expand, spin=(0.0, 1.0))],
            [fade(["Ring"], life * 0.2, life * 0.6)])


def wave(colour, radius, life):
    e = [burst("Wave", colour, radius * 0.4, (0.0, 0.0), 1, life, texture="ParticleRing")]
    return e, [grow(["Wave"], radius * 3.0 / life), fade(["Wave"], 0.0, life * 0.8)]


def glow(colour, size, life, pulse=False):
    e = [Emitter("Glow", "Sphere", rate=12.0, infinite_count=True, count=0, life=life, colour=colour,
                 size=(size, size), duration=0.5, infinite=pulse, radius=(0.0, size * 0.3), speed=(0.0, size * 0.2))]
    return e, [fade(["Glow"], life * 0.3, life * 0.5)]


def recipe(name, life, infinite):
    race = next((r for r in RACE_COLOURS if name.startswith(r)), None)
    scale = 1.0 if name.endswith("Small") else 2.5 if name.endswith("Large") else 1.0
    for kind, part in (("CapitalShipExplosion", 600.0), ("FrigateExplosion", 200.0), ("ModuleExplosion", 350.0)):
        if name.startswith(kind):
            return explosion(name[len(kind):], part, life)
    if name == "FighterExplosion":
        return explosion("Flash", 40.0, life)
    if name == "ElevatorExplosion":
        return explosion("Fire", 180.0, life)
    if name.endswith("Exhaust"):
        size = {"CapitalShip": 40.0, "Frigate": 16.0, "Fighter": 5.0, "EntryVehicle": 6.0}[name[:-7]]
        return exhaust("ff60c8ff", size, infinite)
    weapon = re.match(r"(Autocannon|Gauss|Ion|Laser|PsiLaser|Missile|PhaseMissile|Plasma|Pulse|Wave|Bomb|Cannon)"
                      r"(Muzzle|Travel|Hit|Launch|Fire|Impact)$", name)
    if weapon:
        colour = WEAPON_COLOURS[weapon.group(1)]
        size = 60.0 if weapon.group(1) in ("Bomb", "Cannon") else 24.0
        return {"Muzzle": muzzle, "Launch": muzzle, "Fire": muzzle, "Travel": travel, "Hit": hit,
                "Impact": hit}[weapon.group(2)](colour, size)
    if name.startswith("Jump"):
        stage = name[4:]
        if stage == "Charge":
            return ring("ff4fd8ff", 220.0, life, expand=-200.0)
        if stage == "Exit":
            return wave("ffa0f0ff", 250.0, life)
        return travel("ff80e0ff", 60.0)
    if "Shield" in name:
        return glow("804fd8ff", 300.0 * scale, life)
    if name in ("Ping", "RallyPoint", "JammerPulse", "JumpBlockerPulse"):
        return wave({"Ping": "ffffffff", "RallyPoint": "ffffd04a"}.get(name, "ffc8a0ff"), 400.0, life)
    if name in ("RunningLight", "Beacon"):
        return glow("ffff5040" if name == "Beacon" else "ff80ff90", 14.0, life, pulse=True)
    if name.startswith(("Hull", "CriticalHit", "FactorySparks", "SurfaceImpact")):
        return hit("ffffa060" if "Fire" in name else "ffffe0b0", 30.0)
    if name == "AtmosphereEntry":
        return exhaust("ffff9040", 12.0, infinite)
    if race:
        colour = RACE_COLOURS[race]
        body = name[len(race):]
        if "Radius" in body or "Detached" in body or "Column" in body:
            return wave(colour, 300.0 * scale, life)
        if "Launch" in body or "Create" in body:
            return muzzle(colour, 40.0 * scale)
        return glow(colour, 80.0 * scale, life)
    colour = {"Disrupt": "ffc8a0ff", "Dominion": "ffff70c0", "Overcharge": "ffffe060", "Recharge": "ff60ffb0",
              "Repair": "ff70ff90", "Requiem": "ffff5040", "Salvo": "ffffb060", "Shockwave": "ffa0e0ff",
              "Strike": "ffffd090"}
    for prefix, value in colour.items():
        if name.startswith(prefix):
            return (wave if prefix in ("Shockwave", "Requiem", "Disrupt") else glow)(value, 120.0 * scale, life)
    return glow("ff4fd8ff", 60.0, life)


def life_of(text):
    infinite = re.search(r"^\tHasInfiniteLifeTime (TRUE|FALSE)$", text, re.M).group(1) == "TRUE"
    total = float(re.search(r"^\tTotalLifeTime ([0-9.]+)$", text, re.M).group(1))
    return infinite, total


def write(path):
    name = os.path.basename(path)[:-len(".particle")]
    infinite, total = life_of(open(path, encoding="utf-8-sig").read())
    # An effect that runs until it is stopped has no life time of its own; its particles live a second.
    emitters, affectors = recipe(name, total if total > 0.0 else 1.0, infinite)
    for emitter in emitters:
        if not emitter.values["infinite"] and total > 0.0:
            emitter.values["duration"] = min(emitter.values["duration"], total)
    f = TextFile()
    with f.record("ParticleSimulation"):
        f.values([("HasInfiniteLifeTime", infinite), ("TotalLifeTime", total), ("NumEmitters", len(emitters))])
        for emitter in emitters:
            emitter.write(f)
        f.value("NumAffectors", len(affectors))
        for affector in affectors:
            affector.write(f)
        f.value("length", 0.0)
    f.save(path)


def main():
    folder = data_path("Particle")
    for file in sorted(os.listdir(folder)):
        if file.endswith(".particle"):
            write(os.path.join(folder, file))


if __name__ == "__main__":
    main()
