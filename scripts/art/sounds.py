#!/usr/bin/env python3
"""Writes the game's sounds into data/Sound/ as small WAV files (16-bit mono, 22050 samples a second) made here, and
the three tables that name them in data/GameInfo/: SoundEffects.sounddata (the interface's clicks and chimes, the
trade's coins and the explosions, heard where they happen), SoundMusic.sounddata (soft looping pads: one for the
menus and three for a game, from calm to battle, placed on the music's action and emotion scales) and
SoundDialogue.sounddata, and Game.musicdata, the game's general music themes. Every name here is one that the
engine or a data file asks for; nothing asks for a line of dialogue yet, so its table is empty."""

import math
import os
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


# --- The sounds -----------------------------------------------------------------------------------------------------

# (name, file, samples, playback rules) of the effects table; the rules are (type, is3D, priority, threshold,
# minAttenuationDist, maxNumPlayingSimultaneously, isResident, minRespawnTime, alternateGroup).
UI = ("UI", False, 200, 0.0, 0.0, 2, True, 0.05, "")
HOVER = ("UI", False, 150, 0.0, 0.0, 1, True, 0.05, "")
NOTICE = ("UI", False, 220, 0.0, 0.0, 1, True, 0.5, "")
COINS = ("Effect", False, 180, 0.0, 0.0, 2, True, 0.1, "")
# Explosions are heard out to a little beyond the farthest that the camera draws a battle from, at full strength up
# to where a capital ship fills the view.
BLAST = 40000.0
NEAR = 2500.0


def blast(priority, simultaneous, group=""):
    return ("Effect", True, priority, BLAST, NEAR, simultaneous, False, 0.08, group)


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
    for name, file_name, samples, (kind, is3d, priority, threshold, near, simultaneous, resident, respawn,
                                   group) in table:
        write_wav(os.path.join(folder, file_name), samples)
        with f.record("effect"):
            f.values([("name", name), ("fileName", file_name), ("type", kind), ("is3D", is3d), ("priority", priority),
                      ("threshold", threshold), ("minAttenuationDist", near),
                      ("maxNumPlayingSimultaneously", simultaneous), ("isLooping", False),
                      ("isResident", resident), ("minRespawnTime", respawn), ("fadeInTime", 0.0),
                      ("fadeOutTime", 0.0), ("alternateGroup", group)])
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


def main():
    folder = data_path("Sound")
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        if old.endswith(".wav"):
            os.remove(os.path.join(folder, old))
    write_effects(folder)
    write_music(folder)
    write_dialogue()


if __name__ == "__main__":
    main()
