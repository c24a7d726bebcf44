"""Writes a Score as a standard MIDI file."""

import struct

from score import MAX_GLIDE, ScoreError

TICKS_PER_BEAT = 960
DRUM_CHANNEL = 9
GLIDE_STEP_TICKS = 8
NOTE_OFF, NOTE_ON, CONTROL, PROGRAM, BEND = 0x80, 0x90, 0xB0, 0xC0, 0xE0
MODULATION, DATA_ENTRY, VOLUME, PAN, REVERB, PARAMETER_LOW, PARAMETER_HIGH = 1, 6, 7, 10, 91, 100, 101
CENTRE_PAN, CENTRE_BEND = 64, 8192


def ticks(beats):
    return round(beats * TICKS_PER_BEAT)


def variable_length(value):
    data = [value & 0x7F]
    while value := value >> 7:
        data.insert(0, value & 0x7F | 0x80)
    return bytes(data)


def bend(channel, semitones):
    value = CENTRE_BEND + round(semitones / MAX_GLIDE * (CENTRE_BEND - 1))
    return bytes([BEND | channel, value & 0x7F, value >> 7])


def glide_events(note, channel, start, length):
    points = [0] + note.glide
    for tick in range(0, length, GLIDE_STEP_TICKS):
        index, part = divmod(tick / length * len(note.glide), 1)
        here, there = points[int(index)], points[int(index) + 1]
        yield start + tick, bend(channel, here + (there - here) * part)


def track_events(track, channel):
    """Yields (tick, message); messages of one tick are in the order in which they must be played."""
    yield 0, bytes([PROGRAM | channel, track.program or 0])
    controls = {VOLUME: track.volume, PAN: CENTRE_PAN + track.pan, REVERB: track.reverb, MODULATION: track.vibrato,
                PARAMETER_HIGH: 0, PARAMETER_LOW: 0, DATA_ENTRY: MAX_GLIDE}  # Parameter 0 is the bend range.
    for control, value in controls.items():
        yield 0, bytes([CONTROL | channel, control, int(value)])
    for note in track.notes:
        start, length = ticks(note.start), max(1, ticks(note.beats * track.gate))
        yield start, bend(channel, 0)
        for position, key in enumerate(note.pitches):
            delay = min(ticks(position * track.strum), length - 1)
            yield start + delay, bytes([NOTE_ON | channel, key, note.velocity])
            yield start + length, bytes([NOTE_OFF | channel, key, 0])
        if note.glide:
            yield from glide_events(note, channel, start, min(length, ticks(note.beats)))


def midi_file(score, tail_seconds):
    """The file's bytes; it runs on for `tail_seconds` after the last beat so that the notes can ring out."""
    free_channels = [channel for channel in range(16) if channel != DRUM_CHANNEL]
    if sum(track.program is not None for track in score.tracks) > len(free_channels):
        raise ScoreError(f"more than {len(free_channels)} melodic tracks")
    events = [(0, b"\xff\x51\x03" + round(60e6 / score.tempo).to_bytes(3, "big"))]
    for track in score.tracks:
        events += track_events(track, DRUM_CHANNEL if track.program is None else free_channels.pop(0))
    events.sort(key=lambda event: event[0])
    events.append((max(events[-1][0], ticks(score.beats + tail_seconds * score.tempo / 60)), b"\xff\x2f\x00"))

    data, now = bytearray(), 0
    for tick, message in events:
        data += variable_length(tick - now) + message
        now = tick
    return b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT) + b"MTrk" + struct.pack(">I", len(data)) + data
