#!/usr/bin/env python3
"""Writes the game's sounds into data/Sound/ as small WAV files (16-bit mono, 22050 samples a second) made here, and
the three tables that name them in data/GameInfo/: SoundEffects.sounddata (the interface's clicks and chimes, the
trade's coins, the explosions, the weapons' shots and hits, the engines' hums, the hyperspace jump's charge, travel
and exit, the planet bombing's impact, heard where they happen, and the units' short acknowledgement tones),
SoundMusic.sounddata (soft looping pads: one for the menus and three for a game, from calm to battle, placed on the
music's action and emotion scales) and SoundDialogue.sounddata, and Game.musicdata, the game's general music themes.
Every name here is one that the engine or a data file asks for; nothing asks for a line of dialogue yet, so its table
is empty. It then names the sounds in the entity definitions of data/GameInfo/: each weapon's by its class, each
ship's engine by its size, the jumps of every ship and race, the bombing of the ships that bomb, and the events of
every unit."""

import collections
import math
import os
import re
import struct

from artlib import Random, TextFile, data_path

RATE = 22050  # Samples a second.
PEAK = 0.5  # Of full scale: every sound stays quiet beside the others that may play with it.


# --- Synthesis ------------------------------------------------------------------------------------------------------


def envelope(t, length, attack, release):
    """Rises over `attack` seconds and falls away over the last `release` seconds of `length`."""
    rise = min(1.0, t / attack) if attack > 0 else 1.0
    fall = min(1.0, (length - t) / release) if release > 0 else 1.0
    return max(0.0, min(rise, fall))


def tone(frequencies, length, attack=0.005, release=0.05, decay=0.0, glide=0.0):
    """Sines of the given frequencies, each falling by `decay` per second and bending by `glide` octaves over the
    sound; the partials are summed at equal weight."""
    count = int(length * RATE)
    samples = []
    phases = [0.0] * len(frequencies)
    for n in range(count):
        t = n / RATE
        bend = 2.0 ** (glide * t / length)
        value = 0.0
        for index, frequency in enumerate(frequencies):
            phases[index] += 2.0 * math.pi * frequency * bend / RATE
            value += math.sin(phases[index])
        value /= len(frequencies)
        samples.append(value * envelope(t, length, attack, release) * math.exp(-decay * t))
    return samples


def noise_burst(seed, length, low_pass, decay, attack=0.004, rumble=0.0):
    """White noise through a one-pole low-pass whose cut-off falls as the burst dies, for blasts and debris; `rumble`
    mixes in a low sine that lingers."""
    rng = Random(seed)
    count = int(length * RATE)
    samples = []
    state = 0.0
    phase = 0.0
    for n in range(count):
        t = n / RATE
        cutoff = low_pass * math.exp(-decay * t * 0.5)
        alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        state += alpha * (rng.range(-1.0, 1.0) - state)
        phase += 2.0 * math.pi * (48.0 - 18.0 * t / length) / RATE
        body = state * 2.2 * math.exp(-decay * t) + rumble * math.sin(phase) * math.exp(-decay * 0.35 * t)
        samples.append(body * envelope(t, length, attack, length * 0.3))
    return samples


def pad(chords, seconds_per_chord, shimmer):
    """A loop of soft chords: each note a pair of slightly detuned sines with a slow swell, and each chord crossfading
    into the next so that the last returns to the first without a seam."""
    length = seconds_per_chord * len(chords)
    count = int(length * RATE)
    samples = [0.0] * count
    fade = seconds_per_chord * 0.5
    for index, chord in enumerate(chords):
        start = index * seconds_per_chord - fade
        span = seconds_per_chord + 2.0 * fade
        for note in chord:
            for detune in (0.998, 1.002):
                frequency = note * detune
                step = 2.0 * math.pi * frequency / RATE
                first = int(start * RATE)
                for k in range(int(span * RATE)):
                    t = k / RATE
                    weight = math.sin(math.pi * t / span) ** 2
                    swell = 1.0 + shimmer * math.sin(2.0 * math.pi * 0.25 * t + note)
                    samples[(first + k) % count] += math.sin(step * (first + k)) * weight * swell
    return samples


def note(semitones_from_a):
    return 220.0 * 2.0 ** (semitones_from_a / 12.0)


def chord(*semitones):
    return [note(s) for s in semitones]


def concatenate(*parts):
    return [sample for part in parts for sample in part]


def silence(length):
    return [0.0] * int(length * RATE)


def mixed(*parts):
    count = max(len(part) for part in parts)
    return [sum(part[n] for part in parts if n < len(part)) for n in range(count)]


def scaled(samples, gain):
    return [s * gain for s in samples]


def loop(partials, length, tremolo=()):
    """A seamless loop: sines of (frequency, weight), swelling by each (rate, depth) of `tremolo`. Every frequency and
    rate completes whole cycles in `length`, so that the last sample leads back into the first."""
    count = int(round(length * RATE))
    assert abs(count - length * RATE) < 1e-6, "a loop holds whole samples"
    for frequency in [f for f, _ in partials] + [r for r, _ in tremolo]:
        assert abs(frequency * length - round(frequency * length)) < 1e-6, "%g Hz is no whole cycle" % frequency
    samples = []
    for n in range(count):
        t = n / RATE
        value = sum(weight * math.sin(2.0 * math.pi * frequency * t) for frequency, weight in partials)
        for rate, depth in tremolo:
            value *= 1.0 + depth * math.sin(2.0 * math.pi * rate * t)
        samples.append(value)
    return samples


def pulses(frequencies, pulse, count, glide):
    """`count` identical swells of `pulse` seconds, each bending its sines by `glide` octaves and silent at both ends,
    so that a loop of them has no seam."""
    one = tone(frequencies, pulse, attack=pulse * 0.45, release=pulse * 0.45, glide=glide)
    return one * count


def whoosh(seed, length, low, high, attack, release):
    """Noise through a one-pole low-pass whose cut-off rises from `low` to `high`: air rushing past."""
    rng = Random(seed)
    count = int(length * RATE)
    samples = []
    state = 0.0
    for n in range(count):
        t = n / RATE
        cutoff = low * (high / low) ** (t / length)
        alpha = 1.0 - math.exp(-2.0 * math.pi * cutoff / RATE)
        state += alpha * (rng.range(-1.0, 1.0) - state)
        samples.append(state * envelope(t, length, attack, release))
    return samples


# --- The sounds -----------------------------------------------------------------------------------------------------

# (name, file, samples, playback rules) of the effects table.
Rules = collections.namedtuple("Rules", ["type", "is3D", "priority", "threshold", "minAttenuationDist",
                                         "maxNumPlayingSimultaneously", "isResident", "minRespawnTime",
                                         "alternateGroup", "isLooping", "fadeInTime", "fadeOutTime"],
                               defaults=["", False, 0.0, 0.0])
UI = Rules("UI", False, 200, 0.0, 0.0, 2, True, 0.05)
HOVER = Rules("UI", False, 150, 0.0, 0.0, 1, True, 0.05)
NOTICE = Rules("UI", False, 220, 0.0, 0.0, 1, True, 0.5)
COINS = Rules("Effect", False, 180, 0.0, 0.0, 2, True, 0.1)
# Explosions are heard out to a little beyond the farthest that the camera draws a battle from, at full strength up
# to where a capital ship fills the view.
BLAST = 40000.0
NEAR = 2500.0
# Shots and hits are heard from where the camera still tells one ship from another, at full strength up to where a
# frigate fills the view; the muzzle sound of a burst is already spaced by its weapon.
SHOT = 25000.0
SHOT_NEAR = 1500.0
# The units' acknowledgements share one group, so that a selection followed at once by an order says one thing.
REPLY = Rules("UI", False, 190, 0.0, 0.0, 1, True, 0.15, "UnitReply")


def blast(priority, simultaneous, group=""):
    return Rules("Effect", True, priority, BLAST, NEAR, simultaneous, False, 0.08, group)


def shot(priority, simultaneous):
    return Rules("Effect", True, priority, SHOT, SHOT_NEAR, simultaneous, True, 0.05)


def hum(priority, simultaneous, threshold, near, fade_in, fade_out):
    """A looping sound that a ship or beam keeps playing, faded in as it starts and out as it ends."""
    return Rules("Effect", True, priority, threshold, near, simultaneous, True, 0.0, "", True, fade_in, fade_out)


def effects():
    return [
        ("BUTTONPRESS", "UIButtonPress.wav", tone([1320.0, 1980.0], 0.06, 0.002, 0.04, 40.0), UI),
        ("BUTTONHOVER", "UIButtonHover.wav", [s * 0.4 for s in tone([2640.0], 0.03, 0.002, 0.02, 60.0)], HOVER),
        ("WINDOWOPEN", "UIWindowOpen.wav", tone([660.0, 990.0], 0.18, 0.01, 0.1, 8.0, glide=0.5), UI),
        ("WINDOWCLOSE", "UIWindowClose.wav", tone([990.0, 660.0], 0.16, 0.01, 0.1, 8.0, glide=-0.5), UI),
        ("UI_COMMON_DEFAULTNOTICE", "UINotice.wav",
         concatenate(tone([880.0, 1320.0], 0.12, 0.005, 0.08, 6.0), tone([1174.7, 1760.0], 0.3, 0.005, 0.25, 5.0)),
         NOTICE),
        ("UI_COMMON_SETRALLY", "UISetRally.wav", tone([784.0, 1176.0], 0.14, 0.004, 0.1, 12.0, glide=0.25), UI),
        ("UI_COMMON_SHOWRALLY", "UIShowRally.wav", tone([1046.5], 0.1, 0.004, 0.08, 14.0), UI),
        ("EFFECT_COINDROP", "EffectCoinDrop.wav",
         concatenate(*(concatenate(tone([2093.0 + 90.0 * k, 3136.0], 0.07, 0.001, 0.06, 30.0), silence(0.03))
                       for k in range(3))), COINS),
        ("EffectCriticalHit", "EffectCriticalHit.wav",
         mixed(noise_burst(11, 0.25, 5000.0, 14.0), tone([440.0, 660.0], 0.25, 0.002, 0.2, 10.0)), blast(120, 4)),
        ("EffectLevelUp", "EffectLevelUp.wav",
         concatenate(tone([523.3, 784.0], 0.12), tone([659.3, 987.8], 0.12), tone([784.0, 1174.7], 0.4, release=0.3,
                                                                                       decay=3.0)), blast(160, 2)),
        ("ExplosionFighter", "ExplosionFighter.wav", noise_burst(1, 0.35, 3500.0, 10.0), blast(60, 6, "Small")),
        ("ExplosionSmall", "ExplosionSmall.wav", noise_burst(2, 0.5, 2500.0, 7.0, rumble=0.2), blast(70, 6, "Small")),
        ("ExplosionFrigate", "ExplosionFrigate.wav", noise_burst(3, 1.0, 1800.0, 4.0, rumble=0.35), blast(100, 4)),
        ("ExplosionModule", "ExplosionModule.wav", noise_burst(4, 1.3, 1400.0, 3.2, rumble=0.45), blast(110, 3)),
        ("ExplosionCapitalShip", "ExplosionCapitalShip.wav", noise_burst(5, 2.0, 1100.0, 2.2, rumble=0.6),
         blast(140, 2)),
        ("ExplosionRumble", "ExplosionRumble.wav", noise_burst(6, 1.6, 400.0, 2.0, attack=0.08, rumble=0.8),
         blast(90, 2)),
    ] + weapons() + engines() + jumps() + replies()


def weapons():
    """The four kinds of shot (a cannon's thump, an energy bolt's zap, a missile's rush and a beam's crack and its
    hum), their hits on hull and on shields, and a bomb striking a planet."""
    return [
        ("WeaponCannonFire", "WeaponCannonFire.wav",
         mixed(noise_burst(21, 0.22, 2600.0, 20.0, attack=0.002, rumble=0.3),
               tone([98.0, 147.0], 0.22, 0.002, 0.1, 16.0)), shot(50, 6)),
        ("WeaponLaserFire", "WeaponLaserFire.wav",
         mixed(tone([1480.0, 2220.0], 0.16, 0.002, 0.06, 14.0, glide=-1.5),
               scaled(noise_burst(22, 0.05, 6000.0, 60.0, attack=0.001), 0.3)), shot(50, 6)),
        ("WeaponMissileLaunch", "WeaponMissileLaunch.wav",
         mixed(whoosh(23, 0.45, 500.0, 4000.0, 0.03, 0.3), tone([130.0], 0.45, 0.01, 0.3, 5.0, glide=0.6)),
         shot(55, 4)),
        ("WeaponBeamFire", "WeaponBeamFire.wav",
         mixed(tone([880.0, 1760.0, 2640.0], 0.12, 0.001, 0.08, 24.0, glide=0.5),
               scaled(noise_burst(24, 0.04, 7000.0, 80.0, attack=0.001), 0.4)), shot(50, 4)),
        ("WeaponBeamHum", "WeaponBeamHum.wav",
         loop([(220.0, 1.0), (440.0, 0.6), (660.0, 0.35), (1320.0, 0.15)], 0.2, tremolo=[(15.0, 0.25)]),
         hum(45, 4, SHOT, SHOT_NEAR, 0.03, 0.2)),
        ("WeaponHitHull", "WeaponHitHull.wav",
         mixed(tone([523.0, 1187.0, 1973.0], 0.22, 0.001, 0.12, 22.0),
               noise_burst(25, 0.12, 3500.0, 30.0, attack=0.001)), shot(60, 6)),
        ("WeaponHitShields", "WeaponHitShields.wav",
         mixed(shimmer(), scaled(noise_burst(26, 0.08, 8000.0, 40.0, attack=0.001), 0.25)), shot(60, 4)),
        ("PlanetBombImpact", "PlanetBombImpact.wav", noise_burst(27, 0.7, 900.0, 4.5, attack=0.003, rumble=0.7),
         Rules("Effect", True, 95, BLAST, NEAR, 3, False, 0.1)),
    ]


def shimmer():
    """A shield's ring: bright sines that bend down and tremble as they die away."""
    samples = tone([1800.0, 2400.0, 3100.0], 0.3, 0.002, 0.15, 9.0, glide=-0.7)
    return [s * (1.0 + 0.5 * math.sin(2.0 * math.pi * 30.0 * n / RATE)) for n, s in enumerate(samples)]


def engines():
    """Loops that ships play while they fly: a fighter's whine, a frigate's hum and a capital ship's drone, each
    heard the nearer the smaller the ship."""
    return [
        ("EngineFighter", "EngineFighter.wav",
         loop([(400.0, 1.0), (800.0, 0.4), (1210.0, 0.15)], 0.2, tremolo=[(10.0, 0.2)]),
         hum(20, 3, 6000.0, 600.0, 0.3, 0.3)),
        ("EngineSmall", "EngineSmall.wav",
         loop([(95.0, 1.0), (190.0, 0.6), (285.0, 0.3), (1200.0, 0.06)], 0.4, tremolo=[(7.5, 0.15)]),
         hum(25, 4, 9000.0, 900.0, 0.5, 0.5)),
        ("EngineLarge", "EngineLarge.wav",
         loop([(50.0, 1.0), (75.0, 0.5), (100.0, 0.6), (150.0, 0.3), (600.0, 0.05)], 0.4, tremolo=[(5.0, 0.2)]),
         hum(30, 2, 16000.0, 1600.0, 0.8, 0.8)),
    ]


def jumps():
    """A hyperspace jump: the drive's charge swelling in pulses, the rush of travel, and the burst of arrival."""
    return [
        ("HyperspaceCharge", "HyperspaceCharge.wav", pulses([330.0, 495.0, 660.0], 0.2, 2, glide=0.6),
         hum(80, 3, 20000.0, 2000.0, 0.2, 0.4)),
        ("HyperspaceTravel", "HyperspaceTravel.wav",
         loop([(60.0, 1.0), (90.0, 0.6), (120.0, 0.5), (905.0, 0.12)], 0.4, tremolo=[(2.5, 0.4)]),
         hum(75, 3, 20000.0, 2000.0, 0.3, 0.6)),
        ("HyperspaceExit", "HyperspaceExit.wav",
         mixed(tone([660.0, 990.0], 0.6, 0.003, 0.4, 5.0, glide=-2.0), noise_burst(28, 0.6, 1500.0, 6.0, rumble=0.4)),
         Rules("Effect", True, 85, 30000.0, 2500.0, 3, False, 0.1)),
    ]


def replies():
    """What a unit answers, in tones rather than words: selected, told to attack, told to go, built and jumping."""
    return [
        ("UnitSelected", "UnitSelected.wav",
         concatenate(tone([987.8], 0.05, 0.002, 0.03, 20.0), tone([1318.5], 0.08, 0.002, 0.06, 18.0)), REPLY),
        ("UnitOrderAttack", "UnitOrderAttack.wav",
         concatenate(tone([659.3, 988.0], 0.06, 0.002, 0.03, 20.0), silence(0.02),
                     tone([659.3, 988.0], 0.08, 0.002, 0.06, 18.0)), REPLY),
        ("UnitOrderGeneral", "UnitOrderGeneral.wav", tone([1174.7, 1760.0], 0.09, 0.002, 0.07, 18.0), REPLY),
        ("UnitCreated", "UnitCreated.wav",
         concatenate(tone([784.0], 0.07), tone([987.8], 0.07), tone([1174.7], 0.16, release=0.12, decay=6.0)), REPLY),
        ("UnitJump", "UnitJump.wav", tone([880.0, 1320.0], 0.18, 0.004, 0.1, 6.0, glide=1.0), REPLY),
    ]


# (name, file, chords, seconds per chord, action level, action range, emotion level, emotion range) of the music.
# In the menus only the menus' track is asked for; in a game the track nearest to the moment's action and emotion.
MUSIC = [
    ("MUSIC_FRONTEND", "MusicFrontEnd.wav", [chord(0, 7, 12, 16), chord(-4, 3, 8, 12), chord(-7, 0, 5, 9),
                                             chord(-2, 5, 10, 14)], 3.0, 0.5, 0.5, 0.5, 0.5),
    ("MUSIC_CALM", "MusicCalm.wav", [chord(0, 7, 16), chord(5, 12, 21), chord(-3, 4, 12), chord(2, 9, 17)], 3.0,
     0.1, 0.3, 0.3, 0.5),
    ("MUSIC_TENSE", "MusicTense.wav", [chord(0, 3, 10), chord(-2, 5, 8), chord(1, 4, 11), chord(-1, 3, 10)], 2.5, 0.5,
     0.3, 0.6, 0.5),
    ("MUSIC_BATTLE", "MusicBattle.wav", [chord(-12, 0, 3, 7), chord(-14, -2, 2, 5), chord(-16, -4, 0, 3),
                                         chord(-11, 1, 5, 8)], 2.0, 0.9, 0.3, 0.7, 0.5),
]
IN_GAME_THEMES = ["MUSIC_CALM", "MUSIC_TENSE", "MUSIC_BATTLE"]


# --- Files ----------------------------------------------------------------------------------------------------------


def write_wav(path, samples, peak=PEAK):
    loudest = max(1e-9, max(abs(s) for s in samples))
    scale = peak * 32767.0 / loudest
    frames = struct.pack("<%dh" % len(samples), *(int(round(s * scale)) for s in samples))
    header = struct.pack("<4sI4s4sIHHIIHH4sI", b"RIFF", 36 + len(frames), b"WAVE", b"fmt ", 16, 1, 1, RATE, RATE * 2,
                         2, 16, b"data", len(frames))
    with open(path, "wb") as out:
        out.write(header + frames)


def write_effects(folder):
    table = effects()
    f = TextFile()
    f.value("numEffects", len(table))
    for name, file_name, samples, rules in table:
        write_wav(os.path.join(folder, file_name), samples)
        with f.record("effect"):
            f.values([("name", name), ("fileName", file_name), ("type", rules.type), ("is3D", rules.is3D),
                      ("priority", rules.priority), ("threshold", rules.threshold),
                      ("minAttenuationDist", rules.minAttenuationDist),
                      ("maxNumPlayingSimultaneously", rules.maxNumPlayingSimultaneously),
                      ("isLooping", rules.isLooping), ("isResident", rules.isResident),
                      ("minRespawnTime", rules.minRespawnTime), ("fadeInTime", rules.fadeInTime),
                      ("fadeOutTime", rules.fadeOutTime), ("alternateGroup", rules.alternateGroup)])
    f.save(data_path("GameInfo", "SoundEffects.sounddata"))


def write_music(folder):
    f = TextFile()
    f.value("numMusic", len(MUSIC))
    for name, file_name, chords, seconds, action, action_range, emotion, emotion_range in MUSIC:
        write_wav(os.path.join(folder, file_name), pad(chords, seconds, 0.15), peak=0.3)
        with f.record("music"):
            f.values([("name", name), ("fileName", file_name), ("isLooping", True), ("actionLevel", action),
                      ("actionRange", action_range), ("emotionLevel", emotion), ("emotionRange", emotion_range)])
    f.save(data_path("GameInfo", "SoundMusic.sounddata"))

    themes = TextFile()
    themes.value("musicThemeCount", len(IN_GAME_THEMES))
    for name in IN_GAME_THEMES:
        themes.value("musicTheme", name)
    themes.save(data_path("GameInfo", "Game.musicdata"))


def write_dialogue():
    f = TextFile()
    f.value("numEffects", 0)
    f.save(data_path("GameInfo", "SoundDialogue.sounddata"))


# --- The definitions ------------------------------------------------------------------------------------------------

# The sounds of a weapon's shots by its class: its muzzle's and, for a beam, the beam's own.
CANNON = (["WeaponCannonFire"], [])
BOLT = (["WeaponLaserFire"], [])
MISSILE = (["WeaponMissileLaunch"], [])
BEAM = (["WeaponBeamFire"], ["WeaponBeamHum"])
WEAPON_CLASS_SOUNDS = {"AUTOCANNON": CANNON, "GAUSS": CANNON, "PULSEGUN": BOLT, "PLASMA": BOLT, "WAVE": BOLT,
                       "MISSILE": MISSILE, "PHASEMISSILE": MISSILE, "LASERTECH": BEAM, "LASERPSI": BEAM, "ION": BEAM}
HIT_HULL = ["WeaponHitHull"]
HIT_SHIELDS = ["WeaponHitShields"]
# A bombing run: the bombs leave as missiles do and strike a planet, which has no shields.
BOMBING = {"muzzleSounds": ["WeaponMissileLaunch"], "hitHullEffectSounds": ["PlanetBombImpact"],
           "hitShieldsEffectSounds": [], "beamEffectSounds": []}

ENGINES = {"CapitalShip": "EngineLarge", "Frigate": "EngineSmall"}
JUMPS = {"HyperspaceChargingSoundID": "HyperspaceCharge", "HyperspaceTravelSoundID": "HyperspaceTravel"}
ORDERS = {"ONSELECTED": ["UnitSelected"], "ONATTACKORDERISSUED": ["UnitOrderAttack"],
          "ONGENERALORDERISSUED": ["UnitOrderGeneral"]}
# Only ships are built in a queue and jump.
SHIP_EVENTS = dict(ORDERS, ONCREATION=["UnitCreated"], ONSTARTPHASEJUMP=["UnitJump"])


def indent_of(line):
    return len(line) - len(line.lstrip("\t"))


def counted(lines, index, item_label, names):
    """Replaces the counted list whose count stands on line `index`, its items beside the count under `item_label`;
    gives the index of the line after the list."""
    depth = "\t" * indent_of(lines[index])
    label, count = lines[index].strip().rsplit(" ", 1)
    end = index + 1 + int(count)
    assert all(line.startswith(depth + item_label + " ") for line in lines[index + 1:end]), lines[index]
    lines[index:end] = ["%s%s %d" % (depth, label, len(names))] + ['%s%s "%s"' % (depth, item_label, name)
                                                                  for name in names]
    return index + 1 + len(names)


def sound_lists(lines, index, lists):
    """Names the sound lists of the weapon effects block whose label stands on line `index` as `lists` says; each is
    its label, then its count one level deeper with the items beside it. Gives the index of the line after the block."""
    depth = indent_of(lines[index])
    index += 1
    while index < len(lines) and lines[index] and indent_of(lines[index]) > depth:
        label = lines[index].strip()
        index += 1
        if label in lists:
            index = counted(lines, index, "sound", lists[label])
    return index


def single(lines, label, name):
    pattern = re.compile(r'^(\t*)%s "[^"]*"$' % re.escape(label))
    for index, line in enumerate(lines):
        match = pattern.match(line)
        if match:
            lines[index] = '%s%s "%s"' % (match.group(1), label, name)


def weapon_lists(weapon_class):
    muzzle, beam = WEAPON_CLASS_SOUNDS[weapon_class]
    return {"muzzleSounds": muzzle, "hitHullEffectSounds": HIT_HULL, "hitShieldsEffectSounds": HIT_SHIELDS,
            "beamEffectSounds": beam}


def name_sounds_in(lines, entity_type):
    weapon_class = None
    index = 0
    while index < len(lines):
        line = lines[index]
        label = line.strip().split(" ", 1)[0]
        if label == "WeaponClassType":
            weapon_class = line.split('"')[1]
        if label == "WeaponEffects":
            index = sound_lists(lines, index, weapon_lists(weapon_class))
            continue
        if label == "bombEffectsDef":
            index = sound_lists(lines, index, BOMBING)
            continue
        if label.startswith("NumSoundsFor:"):
            event = label.split(":", 1)[1]
            events = SHIP_EVENTS if entity_type in ENGINES else ORDERS
            index = counted(lines, index, "SoundID", events.get(event, []))
            continue
        index += 1

    if entity_type in ENGINES:
        single(lines, "EngineSoundID", ENGINES[entity_type])
        for label, name in JUMPS.items():
            single(lines, label, name)
    elif entity_type == "Fighter":
        single(lines, "engineSoundID", "EngineFighter")
    elif entity_type == "Player":
        single(lines, "exitEffectSoundID", "HyperspaceExit")


def name_sounds():
    """Names the sounds in every entity definition that has a place for them."""
    folder = data_path("GameInfo")
    for file_name in sorted(os.listdir(folder)):
        if not file_name.endswith(".entity"):
            continue
        path = os.path.join(folder, file_name)
        text = open(path, encoding="utf-8").read()
        lines = text.split("\n")
        entity_type = next(line.split('"')[1] for line in lines if line.startswith("entityType "))
        name_sounds_in(lines, entity_type)
        changed = "\n".join(lines)
        if changed != text:
            with open(path, "w", encoding="utf-8", newline="\n") as out:
                out.write(changed)


def main():
    folder = data_path("Sound")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".wav"):
            os.remove(os.path.join(folder, old))
    write_effects(folder)
    write_music(folder)
    write_dialogue()
    name_sounds()


if __name__ == "__main__":
    main()
