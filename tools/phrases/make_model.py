#!/usr/bin/env python3
"""Writes assets/phrases/ja.tsv, the model by which Japanese lines end between phrases.

The weights are the Japanese model of the npm package budoux (Apache License 2.0), which publishes them as data: a
JSON object from feature names to objects from characters to whole-number weights. The game reads them as a table,
one weight a row; engine/text/phrases.h says what the features mean.

Usage: tools/phrases/make_model.py [VERSION]   (needs npm)
"""
import json
import pathlib
import subprocess
import sys
import tarfile
import tempfile

VERSION = sys.argv[1] if len(sys.argv) > 1 else "0.10.4"
FEATURES = ["UW1", "UW2", "UW3", "UW4", "UW5", "UW6", "BW1", "BW2", "BW3", "TW1", "TW2", "TW3", "TW4"]
OUT = pathlib.Path(__file__).resolve().parents[2] / "assets/phrases/ja.tsv"


def model_of(version):
    with tempfile.TemporaryDirectory() as folder:
        subprocess.run(["npm", "pack", "--silent", f"budoux@{version}"], cwd=folder, check=True, capture_output=True)
        with tarfile.open(next(pathlib.Path(folder).glob("budoux-*.tgz"))) as package:
            source = package.extractfile("package/src/data/models/ja.ts").read().decode()
    # The file is one assignment of a JSON object: `export const model: {...} = {...};`
    return json.loads(source[source.index("= {") + 2 :].strip().rstrip(";"))


def escaped(text):
    return text.replace("\\", "\\\\").replace("\t", "\\t").replace("\n", "\\n")


def main():
    model = model_of(VERSION)
    unknown = set(model) - set(FEATURES)
    if unknown:
        sys.exit(f"features the game does not read: {sorted(unknown)}")
    lines = [
        f"# The Japanese phrase model of budoux {VERSION} (Apache License 2.0), written by tools/phrases/make_model.py.",
        "feature\tcharacters\tweight",
    ]
    for feature in FEATURES:
        for characters, weight in sorted(model.get(feature, {}).items()):
            lines.append(f"{feature}\t{escaped(characters)}\t{weight}")
    OUT.parent.mkdir(exist_ok=True)
    OUT.write_text("\n".join(lines) + "\n", encoding="utf-8")


if __name__ == "__main__":
    main()
