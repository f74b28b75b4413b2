"""The asset generator's key cells are the engine's key table.

The generator draws the keys from its own copy of their places (assets/generator/key_cells.py,
so that the committed pictures never need a build); this fails when that copy and the table
zantor-keys prints disagree, naming the keys that differ.

    python3 tests/assets/key_cells_test.py ZANTOR_KEYS
"""

import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "..", "assets", "generator"))

from engine_keys import key_table, verdict  # noqa: E402
from key_cells import key_cells  # noqa: E402


def main():
    table = key_table(sys.argv[1])
    engine = {k["code"]: (k["rect"]["left"], k["rect"]["top"], k["rect"]["right"],
                          k["rect"]["bottom"]) for k in table}
    generator = {code: rect for code, rect, _ in key_cells()}
    if len(table) != 40 or len(engine) != 40 or len(generator) != 40:
        print(f"not forty keys: {len(table)} in the engine's table, {len(generator)} in the "
              "generator's")
        return 1
    differ = [f"key {code}: engine {engine.get(code)}, generator {generator.get(code)}"
              for code in sorted(set(engine) | set(generator))
              if engine.get(code) != generator.get(code)]
    return verdict(differ, "the generator's 40 key cells are the engine's")


if __name__ == "__main__":
    sys.exit(main())
