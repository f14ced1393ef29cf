"""Measures narrators side by side: how many of their words two recognisers miss, and how much of its slot each line fills.

    tools/voice/bench LABEL=FOLDER...

Each folder holds one voice's narrator lines as baked files named by their sounds (opening_1.mp3...), as build/assets/
does. A word is missed when a recogniser hears another word in its place or none at all; words it adds are not counted,
nor a word that it spells the British way.
The names invented for the stories are left out of the words expected, since no recogniser knows them. Transcripts are
kept by the content of each file, so a second run only listens to what changed.
"""

import argparse
import concurrent.futures
import hashlib
import json
import os
import re
import subprocess
import sys
import tempfile
import time
from dataclasses import dataclass
from pathlib import Path

import jiwer
import numpy as np

PROJECT = Path(__file__).resolve().parents[2]
BAKE = PROJECT / "build" / "bake"
NAMES = Path(__file__).with_name("invented-names.txt")
WORK = PROJECT / "build" / "voice" / "bench"
MISSED = WORK / "missed.txt"

WHISPER = "openai/whisper-small"
SPHINX_MODEL = Path("/usr/share/pocketsphinx/model/en-us")
RECOGNISERS = ("whisper-small", "pocketsphinx")

# A sound is audible from its first to its last sample within this much of its peak; the bake trims takes the same way.
AUDIBLE_BELOW_PEAK_DB = -46


@dataclass
class Line:
    sound: str
    words: str
    seconds: float | None


@dataclass
class Heard:
    expected: int
    missed: int
    marked: str  # the line's words with the missed ones in [brackets]


def spoken_lines() -> list[Line]:
    """The narrator's lines, as the bake lists them."""
    listing = subprocess.run([str(BAKE), "lines"], capture_output=True, text=True)
    if listing.returncode != 0:
        sys.exit(f"build/bake could not list the lines: {listing.stderr.strip()}")
    lines = []
    for row in listing.stdout.splitlines():
        sound, recipe, _voice, seconds, words = row.split("\t", 4)
        if recipe == "narrator":
            lines.append(Line(sound, words, None if seconds == "-" else float(seconds)))
    return lines


def plain_words(text: str) -> list[str]:
    text = re.sub(r"['’]", "", text.lower())
    return re.sub(r"[^a-z0-9]+", " ", text).split()


def invented_names() -> set[str]:
    names = set()
    for row in NAMES.read_text().splitlines():
        if row.strip() and not row.startswith("#"):
            names.update(plain_words(row))
    return names


def is_name(word: str, names: set[str]) -> bool:
    return word in names or (word.endswith("s") and word[:-1] in names)


def british_spellings() -> dict[str, str]:
    """The British spellings that whisper writes for a British voice ("labour"), with the American ones of the tables:
    a word spelt another way was not missed."""
    from transformers import WhisperTokenizer

    return WhisperTokenizer.from_pretrained(WHISPER).english_spelling_normalizer


def missed_words(words: str, heard: str, names: set[str], spellings: dict[str, str]) -> Heard:
    """Substitutions and deletions against the line's words, less the invented names."""
    expected = [spellings.get(word, word) for word in plain_words(words) if not is_name(word, names)]
    hypothesis = [spellings.get(word, word) for word in plain_words(heard)]
    if not expected:
        return Heard(0, 0, "")
    if not hypothesis:
        return Heard(len(expected), len(expected), " ".join(f"[{word}]" for word in expected))
    alignment = jiwer.process_words(" ".join(expected), " ".join(hypothesis))
    marked = list(expected)
    for chunk in alignment.alignments[0]:
        if chunk.type in ("substitute", "delete"):
            for i in range(chunk.ref_start_idx, chunk.ref_end_idx):
                marked[i] = f"[{marked[i]}]"
    return Heard(len(expected), alignment.substitutions + alignment.deletions, " ".join(marked))


def decoded(path: Path, rate: int | None = None) -> np.ndarray:
    """The sound as mono floats, at its own rate or at RATE."""
    command = ["sox", str(path), "-t", "f32", "-c", "1"]
    if rate:
        command += ["-r", str(rate)]
    return np.frombuffer(subprocess.run(command + ["-"], capture_output=True, check=True).stdout, dtype=np.float32)


def audible_seconds(path: Path) -> float:
    rate = int(subprocess.run(["soxi", "-r", str(path)], capture_output=True, text=True, check=True).stdout)
    samples = np.abs(decoded(path))
    loud = np.flatnonzero(samples >= samples.max() * 10 ** (AUDIBLE_BELOW_PEAK_DB / 20))
    return (loud[-1] - loud[0] + 1) / rate if loud.size else 0.0


class Transcripts:
    """What each recogniser heard, kept by the content of the file it heard."""

    def __init__(self, recogniser: str):
        self.path = WORK / "transcripts" / f"{recogniser}.json"
        self.heard = json.loads(self.path.read_text()) if self.path.exists() else {}

    def save(self):
        self.path.parent.mkdir(parents=True, exist_ok=True)
        self.path.with_suffix(".new").write_text(json.dumps(self.heard, indent=0, sort_keys=True))
        self.path.with_suffix(".new").replace(self.path)


def content_hash(path: Path) -> str:
    return hashlib.sha256(path.read_bytes()).hexdigest()


def sphinx(wav: Path) -> str:
    result = subprocess.run(
        ["pocketsphinx_continuous", "-infile", str(wav), "-logfn", "/dev/null",
         "-hmm", str(SPHINX_MODEL / "en-us"), "-lm", str(SPHINX_MODEL / "en-us.lm.bin"),
         "-dict", str(SPHINX_MODEL / "cmudict-en-us.dict")],
        capture_output=True, text=True, check=True)
    return " ".join(result.stdout.split())


class Whisper:
    def __init__(self, jobs: int):
        import torch
        from transformers import WhisperForConditionalGeneration, WhisperProcessor

        torch.set_num_threads(jobs)
        self.torch = torch
        self.processor = WhisperProcessor.from_pretrained(WHISPER)
        self.model = WhisperForConditionalGeneration.from_pretrained(WHISPER).eval()

    def transcribe(self, sounds: list[np.ndarray]) -> list[str]:
        features = self.processor(sounds, sampling_rate=16000, return_tensors="pt").input_features
        with self.torch.inference_mode():
            tokens = self.model.generate(features, language="en", task="transcribe")
        return [text.strip() for text in self.processor.batch_decode(tokens, skip_special_tokens=True)]


def listen(files: dict[str, Path], jobs: int) -> dict[str, dict[str, str]]:
    """What each recogniser heard in each file, by the file's content hash; only new content is listened to."""
    hashes = {content_hash(path): path for path in files.values()}
    heard = {}
    with tempfile.TemporaryDirectory() as folder:
        wavs = {}

        def wav_of(key: str) -> Path:
            if key not in wavs:
                wavs[key] = Path(folder) / f"{key}.wav"
                subprocess.run(["sox", str(hashes[key]), "-r", "16000", "-c", "1", "-b", "16", str(wavs[key])],
                               check=True)
            return wavs[key]

        for recogniser in RECOGNISERS:
            transcripts = Transcripts(recogniser)
            new = sorted(key for key in hashes if key not in transcripts.heard)
            started = time.monotonic()
            if new and recogniser == "pocketsphinx":
                with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
                    for key, text in zip(new, pool.map(lambda key: sphinx(wav_of(key)), new)):
                        transcripts.heard[key] = text
                transcripts.save()
            elif new:
                whisper = Whisper(jobs)
                for start in range(0, len(new), 8):
                    batch = new[start:start + 8]
                    texts = whisper.transcribe([decoded(wav_of(key)) for key in batch])
                    transcripts.heard.update(zip(batch, texts))
                    transcripts.save()
            print(f"{recogniser}: listened to {len(new)} of {len(hashes)} files in {time.monotonic() - started:.0f} s",
                  file=sys.stderr)
            heard[recogniser] = transcripts.heard
    return heard


def parse_candidates(arguments: list[str]) -> dict[str, Path]:
    candidates = {}
    for argument in arguments:
        label, separator, folder = argument.partition("=")
        if not separator or not label or not Path(folder).is_dir():
            sys.exit(f"expected LABEL=FOLDER with an existing folder, not {argument!r}")
        candidates[label] = Path(folder)
    return candidates


def percent(part: float, whole: float) -> str:
    return f"{100 * part / whole:.1f} %" if whole else "-"


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("candidates", nargs="+", metavar="LABEL=FOLDER")
    parser.add_argument("-j", "--jobs", type=int, default=os.cpu_count(), help="how many cores to listen with")
    arguments = parser.parse_args()
    candidates = parse_candidates(arguments.candidates)

    lines = spoken_lines()
    names = invented_names()
    plain = {line.sound for line in lines if not any(is_name(word, names) for word in plain_words(line.words))}
    files = {}
    for label, folder in candidates.items():
        missing = [line.sound for line in lines if not (folder / line.sound).is_file()]
        if missing:
            sys.exit(f"{label}: {folder} lacks {len(missing)} of the {len(lines)} narrator lines, such as {missing[0]}")
        files.update({(label, line.sound): folder / line.sound for line in lines})

    heard = listen(files, arguments.jobs)
    spellings = british_spellings()

    rows = {}
    report = []

    def add(name: str, values: dict[str, str]):
        rows[name] = values

    results = {}
    for label in candidates:
        for recogniser in RECOGNISERS:
            results[label, recogniser] = {
                line.sound: missed_words(
                    line.words, heard[recogniser][content_hash(files[label, line.sound])], names, spellings)
                for line in lines}

    for recogniser in RECOGNISERS:
        for title, chosen in ((f"all {len(lines)} lines", {line.sound for line in lines}),
                              (f"the {len(plain)} with no invented name", plain)):
            values = {}
            for label in candidates:
                counted = [results[label, recogniser][sound] for sound in chosen]
                values[label] = percent(sum(h.missed for h in counted), sum(h.expected for h in counted))
            add(f"words missed by {recogniser}, {title}", values)

    slotted = [line for line in lines if line.seconds]
    fills = {label: {line.sound: audible_seconds(files[label, line.sound]) / line.seconds for line in slotted}
             for label in candidates}
    add(f"slot filled, mean of {len(slotted)}", {label: f"{100 * np.mean(list(f.values())):.0f} %"
                                              for label, f in fills.items()})
    add("slot filled, longest", {label: f"{100 * max(f.values()):.0f} %" for label, f in fills.items()})
    add("  by", {label: Path(max(f, key=f.get)).stem for label, f in fills.items()})
    add("lines longer than their slot", {label: str(sum(v > 1 for v in f.values())) for label, f in fills.items()})

    words_expected = sum(len([w for w in plain_words(line.words) if not is_name(w, names)]) for line in lines)
    print(f"{len(lines)} narrator lines, {words_expected} words expected of them ({len(names)} invented names left out)")
    width = max(map(len, rows))
    columns = {label: max(len(label), *(len(values[label]) for values in rows.values())) for label in candidates}
    print(" " * width + "".join(f"  {label:>{columns[label]}}" for label in candidates))
    for name, values in rows.items():
        print(f"{name:<{width}}" + "".join(f"  {values[label]:>{columns[label]}}" for label in candidates))

    for label in candidates:
        for recogniser in RECOGNISERS:
            missed = [line for line in lines if results[label, recogniser][line.sound].missed]
            report.append(f"## {label}, heard by {recogniser}: {len(missed)} lines with missed words, [in brackets]\n")
            width = max((len(Path(line.sound).stem) for line in missed), default=0)
            for line in missed:
                said = heard[recogniser][content_hash(files[label, line.sound])]
                report.append(f"{Path(line.sound).stem:<{width}}  words  {results[label, recogniser][line.sound].marked}")
                report.append(f"{'':<{width}}  heard  {said}")
            report.append("")
    named = [line for line in lines if line.sound not in plain]
    for label in candidates:
        report.append(f"## {label}: what whisper-small heard in the {len(named)} lines with an invented name\n")
        width = max((len(Path(line.sound).stem) for line in named), default=0)
        for line in named:
            report.append(f"{Path(line.sound).stem:<{width}}  words  {line.words}")
            report.append(f"{'':<{width}}  heard  {heard['whisper-small'][content_hash(files[label, line.sound])]}")
        report.append("")
    MISSED.parent.mkdir(parents=True, exist_ok=True)
    MISSED.write_text("\n".join(report))
    print(f"Each line's missed words: {MISSED.relative_to(PROJECT)}")


if __name__ == "__main__":
    main()
