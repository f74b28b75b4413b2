"""The labels the asset generator draws on the face are the engine's key names.

The generator writes each key's white, orange and purple label in its own table
(assets/generator/labels.py, KEY_LABELS); the engine names the same keys in engine/key_names.cpp,
which zantor-keys prints with --key-table. This fails when the two disagree, naming the labels
that differ. The table is read from the source, so the test needs no imaging library.

    python3 tests/assets/labels_test.py ZANTOR_KEYS
"""

import ast
import os
import sys
import unicodedata

from engine_keys import key_table, verdict

HERE = os.path.dirname(os.path.abspath(__file__))
LABELS_PY = os.path.join(HERE, "..", "..", "assets", "generator", "labels.py")

# The face draws a few characters as print does, where the names are what a keyboard types.
DRAWN_AS_TYPED = {"\u2212": "-", "\u2022": ".", "^2": "\u00b2"}
# The shift keys carry no text: their colour is their label.
SHIFT_KEYS = {"ORANGE", "PURPLE"}


def face_labels():
    tree = ast.parse(open(LABELS_PY, encoding="utf-8").read(), LABELS_PY)
    for node in tree.body:
        if isinstance(node, ast.Assign) and any(
                isinstance(t, ast.Name) and t.id == "KEY_LABELS" for t in node.targets):
            return ast.literal_eval(node.value)
    raise SystemExit(f"no KEY_LABELS table in {LABELS_PY}")


def as_typed(label):
    if label is None:
        return None
    for drawn, typed in DRAWN_AS_TYPED.items():
        label = label.replace(drawn, typed)
    # A letter with a mark is one character where Unicode has one (ŷ, ȳ), two where not (x̂).
    return unicodedata.normalize("NFC", label)


def main():
    engine = {k["code"]: (k["label"], k.get("orange"), k.get("purple"))
              for k in key_table(sys.argv[1])}
    face = {code: tuple(as_typed(label) for label in labels)
            for code, labels in face_labels().items()}
    if len(engine) != 40 or len(face) != 40:
        print(f"not forty keys: {len(engine)} in the engine's table, {len(face)} on the face")
        return 1
    differ = []
    for code in sorted(set(engine) | set(face)):
        names = engine.get(code, (None, None, None))
        drawn = face.get(code, (None, None, None))
        for colour, name, label in zip(("white", "orange", "purple"), names, drawn):
            if label is None and colour == "white" and name in SHIFT_KEYS:
                continue
            if name != label:
                differ.append(f"key {code}, {colour} label: engine {name!r}, face {label!r}")
    return verdict(differ, "the face's labels of the 40 keys are the engine's key names")


if __name__ == "__main__":
    sys.exit(main())
