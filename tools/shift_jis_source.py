#!/usr/bin/env python3
"""Writes a C++ source whose Shift-JIS texts are written in UTF-8.

    shift_jis_source.py IN OUT

copies IN to OUT, each SJIS("...") in it (a UTF-8 string literal, with the escapes of C++'s
simple ones) replaced by the literal of the same text in Shift-JIS: the game's own texts, which
must be its bytes exactly, stand readable in the source and are converted when the program is
built. A character that Shift-JIS has not, or reads otherwise in CP932, stops the build.
EUCJP("...") is the same text in EUC-JP, for words a user types in that charset.
"""

import ast
import os
import re
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from compile_catalogue import CatalogueError, cpp_literal, shift_jis  # noqa: E402

MARKED = re.compile(r'(SJIS|EUCJP)\(("(?:[^"\\\n]|\\.)*")\)')


def convert(text, path):
    def replace(match):
        line = text.count("\n", 0, match.start()) + 1
        value = ast.literal_eval(match.group(2))
        if match.group(1) == "EUCJP":
            try:
                return cpp_literal(value.encode("euc_jp"))
            except UnicodeEncodeError as error:
                raise CatalogueError(f"{path}:{line}: '{value}' is not EUC-JP") from error
        return cpp_literal(shift_jis(value, f"{path}:{line}"))

    return MARKED.sub(replace, text)


def main(arguments):
    if len(arguments) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    source, target = arguments
    with open(source, encoding="utf-8") as template:
        text = template.read()
    try:
        converted = convert(text, source)
    except CatalogueError as error:
        print(f"shift_jis_source.py: {error}", file=sys.stderr)
        return 1
    header = f"// Generated from {os.path.basename(source)} by tools/shift_jis_source.py; not to edit.\n"
    with open(target, "w", encoding="utf-8", newline="\n") as out:
        out.write(header + converted)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
