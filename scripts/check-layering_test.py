#!/usr/bin/env python3
"""The layering check on small fixture trees: a sound tree passes, and each
kind of fault is refused with a line that names it."""
import os
import subprocess
import sys
import tempfile
import unittest

SCRIPT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "check-layering")

MAP = """| folder | library | uses |
|---|---|---|
| `low/a/` | `low_a` | |
| `high/b/` | `high_b` | `low_a` |
"""


def tree(files):
    root = tempfile.mkdtemp()
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


def sound(**changes):
    files = {
        "docs/ARCHITECTURE.md": MAP,
        "low/a/CMakeLists.txt": "xi_library(low_a)\n",
        "low/a/A.h": "#pragma once\n#include <vector>\n",
        "low/a/A.cpp": '#include "low/a/A.h"\n',
        "high/b/CMakeLists.txt": "xi_library(high_b DEPENDS low_a)\n",
        "high/b/B.h": '#pragma once\n#include "low/a/A.h"\n',
        "high/b/B.cpp": '#include "high/b/B.h"\n',
    }
    files.update(changes)
    return tree(files)


def run(root):
    r = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    return r.returncode, r.stdout


class CheckLayering(unittest.TestCase):
    def test_a_sound_tree_passes(self):
        code, out = run(sound())
        self.assertEqual(code, 0, out)

    def test_faults_are_refused_and_named(self):
        cases = [
            ("an include reaching upwards", {"low/a/A.cpp": '#include "low/a/A.h"\n#include "high/b/B.h"\n'},
             "low/a/A.cpp: includes high/b/B.h but low_a does not declare high_b"),
            ("a declared library nothing includes", {"high/b/B.h": "#pragma once\n"},
             "high_b: declares low_a but includes nothing of it"),
            ("a folder without a library", {"low/a/A.cpp": '#include "low/a/A.h"\n#include "loose/C.h"\n',
                                            "loose/C.h": "#pragma once\n"},
             "belongs to no declared library"),
            ("a map that says otherwise", {"docs/ARCHITECTURE.md": MAP.replace("| `low_a` |\n", "| |\n")},
             "high_b: docs/ARCHITECTURE.md says high/b using [], the build says high/b using ['low_a']"),
            ("a library missing from the map", {"docs/ARCHITECTURE.md": MAP.replace("| `high/b/` | `high_b` | `low_a` |\n", "")},
             "high_b: missing from the map"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                code, out = run(sound(**changes))
                self.assertEqual(code, 1, out)
                self.assertIn(expected, out)

    def test_tests_may_use_their_test_dependencies_only(self):
        helper = {
            "docs/ARCHITECTURE.md": MAP + "| `mid/t/` | `mid_t` | |\n",
            "mid/t/CMakeLists.txt": "xi_library(mid_t)\n",
            "mid/t/T.h": "#pragma once\n",
            "high/b/CMakeLists.txt": "xi_library(high_b DEPENDS low_a TEST_DEPENDS mid_t)\n",
            "high/b/B_test.cpp": '#include "high/b/B.h"\n#include "mid/t/T.h"\n',
        }
        self.assertEqual(run(sound(**helper))[0], 0)
        helper["high/b/B.cpp"] = '#include "high/b/B.h"\n#include "mid/t/T.h"\n'
        code, out = run(sound(**helper))
        self.assertEqual(code, 1)
        self.assertIn("high/b/B.cpp: includes mid/t/T.h but high_b does not declare mid_t", out)
        code, out = run(sound(**{"low/a/A_test.cpp": '#include "high/b/B.h"\n'}))
        self.assertEqual(code, 1)
        self.assertIn("(not even for its tests)", out)

if __name__ == "__main__":
    unittest.main()
