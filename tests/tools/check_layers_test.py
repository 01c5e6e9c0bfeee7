#!/usr/bin/env python3
"""The layer check: which includes it refuses, and that a tree with one names it by file and line."""
import io
import os
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "tools", "check_layers.py")
sys.path.insert(0, os.path.dirname(SCRIPT))
import check_layers  # noqa: E402  (the script under test, from tools/)

# (including file, included file, allowed)
CASES = [
    ("scenes/menu_scene.cpp", "game/board/game_play.h", True),
    ("game/board/game_play.cpp", "scenes/ui_kit.h", False),
    ("services/ads/ad_network.cpp", "game/coins/coins.h", False),
    ("engine/core/runtime.cpp", "services/http/http_client.h", False),
    ("app/main.cpp", "scenes/scene_catalog.h", True),
    ("engine/ui/image.h", "engine/render/sprite.h", True),
    ("engine/render/draw_list_builder.cpp", "engine/ui/image.h", False),
    ("engine/render/renderer.h", "engine/core/runtime.h", True),
    ("server/leaderboard_service.cpp", "engine/core/log.h", False),
    ("game/leaderboard/leaderboard_client.cpp", "server/rank_tree.h", False),
    ("app/leaderboard_main.cpp", "server/store_factory.h", True),
    ("app/main.cpp", "server/store_factory.h", False),
    ("tools/sound_export/main.cpp", "game/screens/game_sounds.h", True),
    ("tools/startup_reference/main.cpp", "game/screens/game_sounds.h", False),
    ("scenes/menu_scene.cpp", "tools/sound_export/main.cpp", False),
    ("tests/engine/render/draw_list_test.cpp", "engine/ui/image.h", True),
    ("bench/render_bench.cpp", "server/rank_tree.h", True),
    ("game/board/game_play.cpp", "tests/support/game_fixture.h", False),
    ("widgets/panel.cpp", "engine/core/log.h", False),
    ("game/rules/board_grid.cpp", "game/rules/shape_geometry.h", True),
    ("game/rules/board_grid.cpp", "engine/core/log.h", False),
    ("game/rules/shape_set.cpp", "game/shapes/type_id.h", False),
    ("game/board/game_play.cpp", "game/rules/board_grid.h", True),
    ("tests/game/rules/board_grid_test.cpp", "game/rules/board_grid.h", True),
]


class CheckLayersTest(unittest.TestCase):
    def test_each_include_is_judged_by_the_table(self):
        for source, target, allowed in CASES:
            with self.subTest(source=source, target=target):
                self.assertEqual(check_layers.crossing(source, target) is None, allowed)

    def write(self, root, path, text):
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)

    def run_check(self, root):
        out, err = io.StringIO(), io.StringIO()
        argv = sys.argv
        sys.argv = ["check_layers.py", "--root", root]
        try:
            with redirect_stdout(out), redirect_stderr(err):
                code = check_layers.main()
        finally:
            sys.argv = argv
        return code, out.getvalue(), err.getvalue()

    def readme(self):
        rules = "\n".join("    " + line for line in check_layers.rules_text().splitlines())
        return f"# x\n\n{check_layers.README_START}\n{rules}\n{check_layers.README_END}\n"

    def test_a_tree_with_a_wrong_include_fails_naming_file_line_and_pair(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "README.md", self.readme())
            self.write(root, "game/a.h", "#pragma once\n")
            self.write(root, "scenes/b.cpp", '#include "game/a.h"\n')
            self.write(root, "game/c.cpp", '// the shapes\n#include "game/a.h"\n  #  include "scenes/b.h"\n')
            self.write(root, "build/asan/gen.cpp", '#include "scenes/b.h"\n')  # build trees are not ours
            code, out, err = self.run_check(root)
            self.assertEqual(code, 1)
            self.assertIn('game/c.cpp:3: includes "scenes/b.h", crossing game -> scenes the wrong way', err)
            self.assertNotIn("build/asan", err + out)
            self.assertRegex(out, r"game -> scenes +1  WRONG WAY \(1\)")
            self.assertRegex(out, r"scenes -> game +1  ok")

    def test_a_clean_tree_passes_and_a_stale_readme_table_fails(self):
        with tempfile.TemporaryDirectory() as root:
            self.write(root, "README.md", self.readme())
            self.write(root, "engine/ui/image.h", '#include "engine/render/sprite.h"\n')
            self.assertEqual(self.run_check(root)[0], 0)
            self.write(root, "README.md", self.readme().replace("engine < services", "services < engine"))
            code, _, err = self.run_check(root)
            self.assertEqual(code, 1)
            self.assertIn("README.md: its layer table", err)


if __name__ == "__main__":
    unittest.main()
