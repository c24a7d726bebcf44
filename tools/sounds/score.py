"""Reads a .notes file (see README.md) into a Score."""

import re
from dataclasses import dataclass, field
from fractions import Fraction

from general_midi import DRUMS, INSTRUMENTS

SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
MAX_GLIDE = 24  # Semitones either way from a note's first pitch.
MAX_MACRO_DEPTH = 20
TRACK_OPTIONS = {  # name: (lowest, highest)
    "volume": (0, 127), "pan": (-63, 63), "reverb": (0, 127), "vibrato": (0, 127),
    "transpose": (-48, 48), "gate": (0.05, 8), "strum": (0, 1),
}
MACRO_CALL = re.compile(r"\$(\w+)(?:\(([^()]*)\))?")
EVENT = re.compile(r"(?P<sound>[^:@]+)(?::(?P<beats>[^@]+))?(?:@(?P<velocity>\d+))?")


class ScoreError(Exception):
    """A mistake in the note data."""


@dataclass
class Note:
    start: Fraction
    beats: Fraction
    pitches: list
    velocity: int
    glide: list  # Semitones from the first pitch, passed at even intervals; empty for a steady note.


@dataclass
class Track:
    program: int  # None for drums.
    volume: float = 100
    pan: float = 0
    reverb: float = 40
    vibrato: float = 0
    transpose: float = 0
    gate: float = 0.95
    strum: float = 0
    notes: list = field(default_factory=list)
    end: Fraction = Fraction(0)
    beats: Fraction = Fraction(1)  # Length and velocity hold until a note changes them.
    velocity: int = 80


@dataclass
class Score:
    tempo: float = 120
    meter: Fraction = Fraction(4)
    loop: bool = False
    stereo: bool = False
    gain: float = 0
    tail: float = 1.5
    tracks: list = field(default_factory=list)

    @property
    def beats(self):
        return max(track.end for track in self.tracks)

    @property
    def seconds(self):
        return float(self.beats) * 60 / self.tempo


def number(text, lowest, highest):
    try:
        value = Fraction(text)
    except (ValueError, ZeroDivisionError):
        raise ScoreError(f"'{text}' is not a number") from None
    if not lowest <= value <= highest:
        raise ScoreError(f"{text} is not between {lowest} and {highest}")
    return value


def pitch(text, track):
    if track.program is None and text in DRUMS:
        return DRUMS[text]
    match = re.fullmatch(r"([A-G])([#b]?)(\d)", text)
    if not match:
        raise ScoreError(f"'{text}' is not a note")
    letter, accidental, octave = match.groups()
    key = 12 * (int(octave) + 1) + SEMITONES[letter] + {"#": 1, "b": -1, "": 0}[accidental] + int(track.transpose)
    if not 0 <= key <= 127:
        raise ScoreError(f"'{text}' is out of range")
    return key


def statements(text):
    """Yields (line number, text) without comments; an indented line continues the one before."""
    number_of_start, statement = 0, ""
    for line_number, line in enumerate(text.splitlines(), 1):
        line = re.sub(r"(^|\s)#.*", "", line)
        if line[:1].strip():
            if statement.strip():
                yield number_of_start, statement
            number_of_start, statement = line_number, ""
        statement += line + "\n"
    if statement.strip():
        yield number_of_start, statement


def expand_macros(text, macros):
    def body(call):
        name, arguments = call[1], call[2].split(",") if call[2] else []
        if name not in macros:
            raise ScoreError(f"${name} is not defined")
        parameters, result = macros[name]
        if len(arguments) != len(parameters):
            raise ScoreError(f"${name} takes {len(parameters)} arguments")
        values = dict(zip(parameters, (argument.strip() for argument in arguments)))
        return re.sub(r"\$(\w+)", lambda use: values.get(use[1], use[0]), result)

    for _ in range(MAX_MACRO_DEPTH):
        text, count = MACRO_CALL.subn(body, text)
        if count == 0:
            return text
    raise ScoreError("a definition uses itself")


def expand_repeats(text):
    count = 1
    while count:
        text, count = re.subn(r"\[([^\[\]]*)\]\*(\d+)", lambda group: f" {group[1]} " * int(group[2]), text)
    return text


def add_event(track, word):
    event = EVENT.fullmatch(word)
    if not event:
        raise ScoreError(f"cannot read '{word}'")
    if event["beats"]:
        track.beats = number(event["beats"], Fraction(1, 128), 1024)
    if event["velocity"]:
        track.velocity = int(number(event["velocity"], 1, 127))
    if event["sound"] != "r":
        chord, *targets = event["sound"].split(">")
        pitches = [pitch(name, track) for name in chord.split("+")]
        glide = [pitch(name, track) - pitches[0] for name in targets]
        if any(abs(step) > MAX_GLIDE for step in glide):
            raise ScoreError(f"'{word}' glides further than {MAX_GLIDE} semitones")
        track.notes.append(Note(track.end, track.beats, pitches, track.velocity, glide))
    track.end += track.beats


def read_track(text, meter, macros):
    heading, _, music = text.partition("\n")
    instrument, *options = heading.split() or [""]
    if instrument != "drums" and instrument not in INSTRUMENTS:
        raise ScoreError(f"unknown instrument '{instrument}': see general_midi.py")
    track = Track(None if instrument == "drums" else INSTRUMENTS.index(instrument))
    for option in options:
        name, _, value = option.partition("=")
        if name not in TRACK_OPTIONS:
            raise ScoreError(f"unknown track option '{name}'")
        setattr(track, name, float(number(value, *TRACK_OPTIONS[name])))
    for word in expand_repeats(expand_macros(music, macros)).split():
        if word != "|":
            add_event(track, word)
        elif track.end % meter:
            raise ScoreError(f"a bar line falls {track.end % meter} beats into bar {track.end // meter + 1}")
    return track


def read_statement(score, statement, macros):
    keyword = statement.split()[0]
    rest = statement.lstrip()[len(keyword):]
    if keyword == "track":
        score.tracks.append(read_track(rest, score.meter, macros))
    elif keyword == "let":
        definition = re.fullmatch(r"\s*(\w+)(?:\(([^()]*)\))?\s*=(.*)", rest, re.DOTALL)
        if not definition:
            raise ScoreError("expected 'let NAME = ...'")
        macros[definition[1]] = (re.findall(r"\w+", definition[2] or ""), definition[3].strip())
    elif keyword in ("loop", "stereo"):
        setattr(score, keyword, True)
    elif keyword == "meter":
        score.meter = number(rest.strip(), 1, 32)
    elif keyword in ("tempo", "gain", "tail"):
        limits = {"tempo": (20, 600), "gain": (-40, 12), "tail": (0, 10)}[keyword]
        setattr(score, keyword, float(number(rest.strip(), *limits)))
    else:
        raise ScoreError(f"unknown statement '{keyword}' (music is indented under its track)")


def read_score(text):
    score, macros = Score(), {}
    for line_number, statement in statements(text):
        try:
            read_statement(score, statement, macros)
        except ScoreError as error:
            raise ScoreError(f"line {line_number}: {error}") from None
    if not any(track.notes for track in score.tracks):
        raise ScoreError("there are no notes")
    if score.loop and any(track.end != score.beats for track in score.tracks):
        lengths = ", ".join(f"{float(track.end):g}" for track in score.tracks)
        raise ScoreError(f"the tracks of a loop must be equally long, but last {lengths} beats")
    return score
