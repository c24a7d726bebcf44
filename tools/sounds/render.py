#!/usr/bin/env python3
"""Renders .notes files to Ogg files beside them. README.md describes the format."""

import argparse
import math
import subprocess
import sys
import tempfile
from array import array
from pathlib import Path

sys.dont_write_bytecode = True

from midi import midi_file
from score import ScoreError, read_score

SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2"
RATE = 44100
LOOP_TAIL_SECONDS = 5
LOOP_LOUDNESS_DB = -26  # Average over the whole loop: music stays behind effects and narration.
EFFECT_LOUDNESS_DB = -18  # Of an effect's loudest moment.
MOMENT_SECONDS = 0.1
PEAK_DB = -3
SILENCE_DB = -48  # Relative to the sound's peak.
FADE_SECONDS = 0.08


def amplitude(decibels):
    return 10 ** (decibels / 20)


def rms(samples):
    return math.sqrt(sum(sample * sample for sample in samples) / len(samples))


def peak(samples):
    return max(max(samples), -min(samples))


def synthesize(score, sound_font):
    """Interleaved samples of the score and of its ringing out."""
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "score.mid"), Path(folder, "score.raw")
        midi.write_bytes(midi_file(score, LOOP_TAIL_SECONDS if score.loop else score.tail))
        subprocess.run(["fluidsynth", "-niq", "-C0", "-o", "synth.dynamic-sample-loading=1", "-r", str(RATE),
                        "-T", "raw", "-O", "float", "-F", raw, sound_font, midi], check=True)
        samples = array("f", raw.read_bytes())
    if peak(samples) < amplitude(-100):
        raise ScoreError("it is silent: are the notes within the instrument's range?")
    return samples if score.stereo else array("f", map(float.__add__, samples[0::2], samples[1::2]))


def close_loop(samples, length):
    """Cuts at `length` and lays what rings on over the beginning, so that the seam cannot be heard."""
    for index in range(length, len(samples)):
        samples[index % length] += samples[index]
    return samples[:length]


def trim(samples, channels):
    """Drops the silence at both ends and fades out."""
    floor = peak(samples) * amplitude(SILENCE_DB)
    audible = [index // channels for index, sample in enumerate(samples) if abs(sample) > floor]
    samples = samples[audible[0] * channels:(audible[-1] + 1) * channels]
    fade = min(int(FADE_SECONDS * RATE) * channels, len(samples) // 2)
    for step in range(fade):
        samples[-1 - step] *= step / fade
    return samples


def loudest_moment(samples, channels):
    size = int(MOMENT_SECONDS * RATE) * channels
    return max(rms(samples[start:start + size]) for start in range(0, max(1, len(samples) - size), size // 4))


def render(notes, sound_font):
    score = read_score(notes.read_text(encoding="utf-8"))
    channels = 2 if score.stereo else 1
    samples = synthesize(score, sound_font)
    if score.loop:
        samples = close_loop(samples, round(score.seconds * RATE) * channels)
        gain = amplitude(LOOP_LOUDNESS_DB) / rms(samples)
    else:
        samples = trim(samples[:round((score.seconds + score.tail) * RATE) * channels], channels)
        gain = amplitude(EFFECT_LOUDNESS_DB) / loudest_moment(samples, channels)
    highest_gain = amplitude(PEAK_DB) / peak(samples)
    gain = min(min(gain, highest_gain) * amplitude(score.gain), highest_gain)
    pcm = array("h", (round(sample * gain * 32767) for sample in samples))

    ogg = notes.with_suffix(".ogg")
    subprocess.run(["oggenc", "--quiet", "--raw", f"--raw-chan={channels}", f"--raw-rate={RATE}", "--serial=1",
                    f"--quality={0 if score.loop else 2}", "-o", ogg, "-"], input=pcm.tobytes(), check=True)
    print(f"{ogg}: {len(pcm) / channels / RATE:.2f} s, {ogg.stat().st_size // 1024} KB")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("paths", nargs="+", type=Path, help=".notes files, or folders to search for them")
    parser.add_argument("--sound-font", default=SOUND_FONT)
    arguments = parser.parse_args()
    failed = False
    for path in arguments.paths:
        for notes in sorted(path.rglob("*.notes")) if path.is_dir() else [path]:
            try:
                render(notes, arguments.sound_font)
            except (ScoreError, OSError, subprocess.CalledProcessError) as error:
                print(f"{notes}: {error}", file=sys.stderr)
                failed = True
    return int(failed)


if __name__ == "__main__":
    sys.exit(main())
