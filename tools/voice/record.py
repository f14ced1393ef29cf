"""Records the spoken lines of Fablewyn's sound tables once, as an actor's takes, for the bake to read.

The bake lists every line that a sound speaks, with its voice and the longest its take may last (`build/bake lines`).
Each line is read by a neural voice at the voice's own pace, slowed or quickened only as far as its slot needs, and
kept as a small FLAC file in assets/voice/VOICE/, listed in assets/voice/takes.takes with its exact words and how it
was read. A take is made again only when its words, what the voice is told to say, or its settings change, or when it
no longer fits its slot; takes that no sound speaks any more are removed.
"""

import argparse
import hashlib
import re
import shutil
import subprocess
import sys
import tempfile
import wave
from dataclasses import dataclass, field
from pathlib import Path

import numpy as np

PROJECT = Path(__file__).resolve().parents[2]
BAKE = PROJECT / "build" / "bake"
PRONUNCIATIONS = Path(__file__).with_name("pronunciations.txt")
LIST_NAME = "takes.takes"

# How each voice reads: the length of its phonemes (its own pace is 1, above is slower), and the noise of its generator
# and of its phonemes' widths. Below the voices' own noise (0.667 and 0.8) a word is said more nearly as it is spelt,
# with the tune of the sentence kept; a little slower than its own pace, the narrator reads as to a child.
VOICES = {
    "en_GB-cori-high": {"pace": 1.1, "noise": 0.5, "width": 0.6},
    "en_US-ljspeech-medium": {"pace": 1.0, "noise": 0.5, "width": 0.6},
    "en_US-john-medium": {"pace": 1.0, "noise": 0.5, "width": 0.6},
}
HUB_REPOSITORY = "rhasspy/piper-voices"

# The bake cuts the silence around a take where it falls this far below the peak, keeping a margin for the soft edge
# of a consonant; a take is measured and kept the same way.
SILENCE_BELOW_PEAK_DB = -46
MARGIN_SECONDS = 0.02
# A take ends this much before the end of its slot, so that a child hears the line end before the next begins.
SPARE_SECONDS = 0.05
MOST_QUICKENED = 0.8


@dataclass
class Line:
    voice: str
    words: str
    seconds: float | None = None
    sounds: set[str] = field(default_factory=set)


@dataclass
class Take:
    file: str
    voice: str
    words: str
    settings: dict[str, str]


def fail(message: str) -> None:
    sys.exit(f"record: {message}")


# --- The bake's tables: `word "two words" key=value key="a value"`, and '#' comments.


def parse_row(line: str) -> tuple[list[str], dict[str, str]]:
    words, options = [], {}
    rest = line.strip()
    while rest:
        if rest.startswith('"'):
            end = rest.index('"', 1)
            token, rest = rest[1:end], rest[end + 1 :]
            words.append(token)
        else:
            token = re.match(r'[^\s=]*', rest).group(0)
            rest = rest[len(token) :]
            if rest.startswith("="):
                rest = rest[1:]
                if rest.startswith('"'):
                    end = rest.index('"', 1)
                    value, rest = rest[1:end], rest[end + 1 :]
                else:
                    value = re.match(r"\S*", rest).group(0)
                    rest = rest[len(value) :]
                options[token] = value
            else:
                words.append(token)
        rest = rest.lstrip()
    return words, options


def quoted(text: str) -> str:
    if '"' in text:
        fail(f"a quotation mark cannot be kept in a table: {text}")
    return f'"{text}"'


def read_takes(folder: Path) -> dict[tuple[str, str], Take]:
    takes = {}
    path = folder / LIST_NAME
    if not path.exists():
        return takes
    for line in path.read_text().splitlines():
        if not line.strip() or line.lstrip().startswith("#"):
            continue
        words, options = parse_row(line)
        take = Take(words[0], words[1], words[2], options)
        takes[(take.voice, take.words)] = take
    return takes


def write_takes(folder: Path, takes: list[Take]) -> None:
    rows = [
        "# Every spoken line, recorded once by tools/voice/record: FILE VOICE \"WORDS\", then what the voice was told",
        "# to say, how it read it, how long the take lasts, and the sounds that speak it. Record again, never edit.",
    ]
    for take in sorted(takes, key=lambda take: (take.voice, take.file)):
        options = " ".join(
            f"{key}={quoted(value) if (' ' in value or not value) else value}" for key, value in take.settings.items()
        )
        rows.append(f"{take.file} {take.voice} {quoted(take.words)} {options}")
    (folder / LIST_NAME).write_text("\n".join(rows) + "\n")


def lines_to_record(sources: Path) -> list[Line]:
    listing = subprocess.run(
        [str(BAKE), "--sources", str(sources), "lines"], check=False, capture_output=True, text=True
    )
    if listing.returncode != 0:
        fail(f"the bake cannot list the spoken lines: {listing.stderr.strip()}")
    lines: dict[tuple[str, str], Line] = {}
    for row in listing.stdout.splitlines():
        sound, _recipe, voice, seconds, words = row.split("\t")
        line = lines.setdefault((voice, words), Line(voice, words))
        line.sounds.add(sound)
        if seconds != "-":
            line.seconds = min(float(seconds), line.seconds or float("inf"))
    return list(lines.values())


# --- What the voice is told to say


def read_pronunciations() -> list[tuple[re.Pattern, str]]:
    """Each row of the table is a word and how to say it: a respelling, or phonemes in [[ ]]."""
    table = []
    for row in PRONUNCIATIONS.read_text().splitlines():
        row = row.split("#", 1)[0].strip()
        if row:
            word, said = row.split(None, 1)
            table.append((re.compile(rf"\b{re.escape(word)}\b"), said.strip()))
    return table


def said(words: str, pronunciations: list[tuple[re.Pattern, str]]) -> str:
    for word, saying in pronunciations:
        words = word.sub(lambda _: saying, words)
    return words


# --- Reading


class Studio:
    def __init__(self, cache: Path):
        self.cache = cache
        self.voices = {}

    def voice(self, name: str):
        if name not in self.voices:
            from huggingface_hub import hf_hub_download
            from piper import PiperVoice

            language, speaker, quality = name.split("-")
            folder = f"{language.split('_')[0]}/{language}/{speaker}/{quality}"
            model = hf_hub_download(HUB_REPOSITORY, f"{folder}/{name}.onnx")
            hf_hub_download(HUB_REPOSITORY, f"{folder}/{name}.onnx.json")
            self.keep_model_card(folder, name)
            self.voices[name] = PiperVoice.load(model)
        return self.voices[name]

    def keep_model_card(self, folder: str, name: str) -> None:
        """The voice's card says what it was trained on, and under which licence: kept in build/voice/ to read."""
        from huggingface_hub import hf_hub_download

        try:
            card = Path(hf_hub_download(HUB_REPOSITORY, f"{folder}/MODEL_CARD"))
        except Exception as error:  # the hub client raises many kinds; the card is only for reading
            print(f"the model card of {name} cannot be fetched ({type(error).__name__}); see {HUB_REPOSITORY}")
            return
        self.cache.mkdir(parents=True, exist_ok=True)
        shutil.copyfile(card, self.cache / f"{name}.MODEL_CARD")

    def read(self, voice: str, text: str, length: float, noise: float, width: float) -> tuple[np.ndarray, int]:
        from piper import SynthesisConfig

        config = SynthesisConfig(length_scale=length, noise_scale=noise, noise_w_scale=width)
        chunks = list(self.voice(voice).synthesize(text, syn_config=config))
        if not chunks:
            fail(f"the voice {voice} said nothing for: {text}")
        return trimmed(np.concatenate([chunk.audio_float_array for chunk in chunks]), chunks[0].sample_rate)


def trimmed(samples: np.ndarray, rate: int) -> tuple[np.ndarray, int]:
    loud = np.flatnonzero(np.abs(samples) > np.abs(samples).max() * 10 ** (SILENCE_BELOW_PEAK_DB / 20))
    if loud.size == 0:
        return samples[:0], rate
    margin = round(MARGIN_SECONDS * rate)
    return samples[max(loud[0] - margin, 0) : loud[-1] + margin + 1], rate


def save(samples: np.ndarray, rate: int, file: Path) -> None:
    file.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as scratch:
        plain = Path(scratch) / "take.wav"
        with wave.open(str(plain), "wb") as out:
            out.setnchannels(1)
            out.setsampwidth(2)
            out.setframerate(rate)
            out.writeframes((np.clip(samples, -1, 1) * 32767).astype("<i2").tobytes())
        subprocess.run(["sox", str(plain), "-b", "16", str(file)], check=True)


def take_name(line: Line) -> str:
    """A file name that says which line it is and stays the same while the words do."""
    slug = re.sub(r"[^a-z0-9]+", "_", line.words.lower()).strip("_")[:48].rstrip("_") or "line"
    digest = hashlib.sha1(line.words.encode()).hexdigest()[:6]
    return f"{line.voice}/{slug}_{digest}.flac"


def record(line: Line, wanted: dict[str, str], studio: Studio, folder: Path) -> Take:
    """Reads the line at the voice's pace, and again more quickly only if it does not fit its slot."""
    pace = float(wanted["pace"])
    length = pace
    for _ in range(4):
        samples, rate = studio.read(line.voice, wanted["said"], length, float(wanted["noise"]), float(wanted["width"]))
        seconds = len(samples) / rate
        if line.seconds is None or seconds <= line.seconds - SPARE_SECONDS:
            break
        length *= (line.seconds - SPARE_SECONDS) / seconds * 0.98
        if length < pace * MOST_QUICKENED:
            fail(f'"{line.words}" lasts {seconds:.2f} s in {line.voice} and cannot be read to fit {line.seconds:.2f} s')
    else:
        fail(f'"{line.words}" does not fit {line.seconds:.2f} s in {line.voice}')
    file = take_name(line)
    save(samples, rate, folder / file)
    settings = dict(wanted, length=f"{length:.3f}", seconds=f"{seconds:.2f}")
    return Take(file, line.voice, line.words, settings)


def settings_wanted(line: Line, pronunciations) -> dict[str, str]:
    if line.voice not in VOICES:
        fail(f'no voice {line.voice} for "{line.words}": the voices are {", ".join(VOICES)}')
    voice = VOICES[line.voice]
    return {
        "said": said(line.words, pronunciations),
        "pace": f"{voice['pace']:.2f}",
        "noise": f"{voice['noise']:.3f}",
        "width": f"{voice['width']:.2f}",
    }


def is_current(take: Take | None, wanted: dict[str, str], line: Line, folder: Path) -> bool:
    if take is None or not (folder / take.file).exists():
        return False
    if any(take.settings.get(key) != value for key, value in wanted.items()):
        return False
    return line.seconds is None or float(take.settings["seconds"]) <= line.seconds - SPARE_SECONDS


def trial(voice: str, into: Path) -> Path:
    """A copy of the sources in which the narrator's voice is another one, to record and bake apart."""
    sources = into / "assets"
    if sources.exists():
        shutil.rmtree(sources)
    shutil.copytree(PROJECT / "assets", sources)
    recipes = sources / "kit" / "voices.recipes"
    text = recipes.read_text()
    narrator = re.search(r"^narrator\b.*\n\s+speech \S+ voice=(\S+)", text, re.M)
    if not narrator:
        fail("cannot find the narrator's voice in assets/kit/voices.recipes")
    recipes.write_text(text.replace(f"voice={narrator.group(1)}", f"voice={voice}"))
    return sources


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--dry-run", action="store_true", help="only say which lines would be recorded")
    parser.add_argument(
        "--trial",
        nargs=2,
        metavar=("VOICE", "FOLDER"),
        help="record every line of the narrator and of the voices made from it with VOICE, into a copy of the "
        "sources in FOLDER/assets, and bake it into FOLDER/baked, to compare voices",
    )
    arguments = parser.parse_args()

    sources = PROJECT / "assets"
    if arguments.trial:
        sources = trial(arguments.trial[0], Path(arguments.trial[1]).resolve())
    folder = sources / "voice"
    folder.mkdir(exist_ok=True)

    pronunciations = read_pronunciations()
    lines = lines_to_record(sources)
    takes = read_takes(folder)
    studio = Studio(PROJECT / "build" / "voice")
    kept, recorded = [], 0
    for line in lines:
        wanted = settings_wanted(line, pronunciations)
        take = takes.get((line.voice, line.words))
        if is_current(take, wanted, line, folder):
            take.settings["for"] = ",".join(sorted(line.sounds))
            kept.append(take)
            continue
        print(f"recording {line.voice}: {line.words}", flush=True)
        if arguments.dry_run:
            continue
        take = record(line, wanted, studio, folder)
        take.settings["for"] = ",".join(sorted(line.sounds))
        kept.append(take)
        recorded += 1
        write_takes(folder, kept + [t for key, t in takes.items() if key not in {(k.voice, k.words) for k in kept}])

    if arguments.dry_run:
        return
    write_takes(folder, kept)
    names = {take.file for take in kept}
    removed = 0
    for file in folder.rglob("*.flac"):
        if str(file.relative_to(folder)) not in names:
            file.unlink()
            removed += 1
    print(f"{recorded} lines recorded, {len(kept) - recorded} kept, {removed} takes no longer spoken removed")

    if arguments.trial:
        into = Path(arguments.trial[1]).resolve()
        subprocess.run([str(BAKE), "--sources", str(sources), "--into", str(into / "baked")], check=True)


if __name__ == "__main__":
    main()
