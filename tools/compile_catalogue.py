#!/usr/bin/env python3
"""Compiles the program's message catalogues (gettext PO files, UTF-8) into C++ tables.

    compile_catalogue.py [--leave-out PREFIX]... JA.po EN.po HEADER SOURCE
        writes HEADER (the message ids, looked up at compile time) and SOURCE (each id's
        texts: the Japanese in Shift-JIS, as every text of the program stands, the English in
        UTF-8), both catalogues' entries in one table ordered by id. The texts of the ids that
        begin with a PREFIX are left empty, for a build that never says them (the page never
        writes the console's usage), the ids kept.
    compile_catalogue.py --check JA.po EN.po SOURCE_DIR...
        checks that both catalogues hold the same ids with the same placeholders, and that
        every id is used somewhere under the source folders; prints what is wrong.

Placeholders are written {name}. In the tables each becomes the byte 0x01, the name and the
byte 0x02: neither byte occurs in Shift-JIS, whose second bytes can be '{' or '}', so the
program fills a Japanese text without reading its characters.

A message with plural forms has msgid_plural; the program picks msgstr[N] by the count, by
the rule of the catalogue's Plural-Forms (Japanese has one form, English two).
"""

import ast
import os
import re
import sys

PLACEHOLDER = re.compile(r"\{([a-z_]+)\}")
# Fills the Plural-Forms header the program knows how to pick from.
KNOWN_PLURALS = {
    "nplurals=1; plural=0;": "none",
    "nplurals=2; plural=(n != 1);": "english",
}


class CatalogueError(Exception):
    pass


def unquote(text, where):
    try:
        return ast.literal_eval(text)
    except (SyntaxError, ValueError) as error:
        raise CatalogueError(f"{where}: not a quoted string: {text}") from error


def read_po(path):
    """The entries of a PO file: {msgid: [msgstr, ...]}, and its header's fields."""
    entries = {}
    current = None
    field = None
    pending_comment = []
    with open(path, encoding="utf-8") as po:
        lines = po.read().splitlines()

    def finish():
        if current is None:
            return
        msgid = current.get("msgid")
        forms = [current[k] for k in sorted(k for k in current if k.startswith("msgstr"))]
        if msgid in entries:
            raise CatalogueError(f"{path}: '{msgid}' twice")
        entries[msgid] = {"forms": forms, "plural": "msgid_plural" in current,
                          "comment": current.get("comment", "")}

    for number, line in enumerate(lines, 1):
        where = f"{path}:{number}"
        stripped = line.strip()
        if stripped.startswith("#."):
            pending_comment.append(stripped[2:])
            continue
        if not stripped or stripped.startswith("#"):
            continue
        match = re.match(r'^(msgid|msgid_plural|msgstr(?:\[\d\])?)\s+(".*")$', stripped)
        if match:
            keyword, text = match.groups()
            if keyword == "msgid":
                finish()
                current = {"comment": "\n".join(pending_comment)}
                pending_comment.clear()
            if current is None:
                raise CatalogueError(f"{where}: {keyword} before msgid")
            if keyword == "msgstr":
                keyword = "msgstr[0]"
            field = keyword
            current[field] = unquote(text, where)
        elif stripped.startswith('"') and field is not None:
            current[field] += unquote(stripped, where)
        else:
            raise CatalogueError(f"{where}: cannot read: {line}")
    finish()
    header = entries.pop("", None)
    if header is None:
        raise CatalogueError(f"{path}: no header entry")
    fields = dict(
        line.split(": ", 1) for line in header["forms"][0].splitlines() if ": " in line
    )
    return entries, fields


def plural_rule(path, fields):
    rule = fields.get("Plural-Forms", "").strip()
    if rule not in KNOWN_PLURALS:
        raise CatalogueError(f"{path}: Plural-Forms '{rule}' is not one the program picks from")
    return KNOWN_PLURALS[rule]


def shift_jis(text, where):
    """The text in Shift-JIS as CP932 reads it, and only where strict Shift-JIS reads it the same
    way: musl's converter (the page's, Alpine's) knows no other."""
    try:
        cp932 = text.encode("cp932")
    except UnicodeEncodeError as error:
        raise CatalogueError(f"{where}: '{text}' is not Shift-JIS") from error
    try:
        strict = text.encode("shift_jis")
    except UnicodeEncodeError:
        strict = None
    if strict != cp932:
        raise CatalogueError(f"{where}: '{text}' reads differently in CP932 and Shift-JIS")
    return cp932


def marked(data):
    """Placeholders as 0x01 name 0x02, in bytes already encoded."""
    return re.sub(rb"\{([a-z_]+)\}", lambda m: b"\x01" + m.group(1) + b"\x02", data)


def cpp_literal(data):
    """A C++ string literal of the bytes: printable ASCII as itself, the rest escaped."""
    out = ['"']
    previous_escaped = False
    for byte in data:
        char = chr(byte)
        if char in '"\\':
            out.append("\\" + char)
            previous_escaped = False
        elif 0x20 <= byte < 0x7F and not (previous_escaped and char in "0123456789abcdefABCDEF"):
            out.append(char)
            previous_escaped = False
        else:
            out.append(f"\\x{byte:02X}")
            previous_escaped = True
    out.append('"')
    return "".join(out)


def load(ja_path, en_path):
    ja, ja_fields = read_po(ja_path)
    en, en_fields = read_po(en_path)
    rules = (plural_rule(ja_path, ja_fields), plural_rule(en_path, en_fields))
    if rules != ("none", "english"):
        raise CatalogueError("the Japanese catalogue must have one plural form, English two")
    return ja, en


def problems_between(ja, en):
    problems = []
    for missing, there, here in ((set(en) - set(ja), "English", "Japanese"),
                                 (set(ja) - set(en), "Japanese", "English")):
        for msgid in sorted(missing):
            problems.append(f"'{msgid}' is in the {there} catalogue but not the {here}")
    for msgid in sorted(set(ja) & set(en)):
        if ja[msgid]["plural"] != en[msgid]["plural"]:
            problems.append(f"'{msgid}' has plural forms in one catalogue only")
        # The comment names the placeholders the program fills; where it names none, every
        # text has the same ones.
        texts = ja[msgid]["forms"] + en[msgid]["forms"]
        named = set(PLACEHOLDER.findall(en[msgid]["comment"] + ja[msgid]["comment"]))
        if ja[msgid].get("plural"):
            named.add("n")
        unnamed = set().union(*(PLACEHOLDER.findall(form) for form in texts)) - named
        if named and unnamed:
            problems.append(f"'{msgid}': {sorted(unnamed)} are in no comment")
        if not named and len({frozenset(PLACEHOLDER.findall(form)) for form in texts}) > 1:
            problems.append(f"'{msgid}' has different placeholders in its texts")
        if any(not form for form in ja[msgid]["forms"] + en[msgid]["forms"]):
            problems.append(f"'{msgid}' is not translated")
    return problems


def compile_tables(ja_path, en_path, header_path, source_path, left_out=()):
    ja, en = load(ja_path, en_path)
    problems = problems_between(ja, en)
    if problems:
        raise CatalogueError("\n".join(problems))
    ids = sorted(ja)
    header = [
        "// Generated by tools/compile_catalogue.py from the message catalogues; not to edit.",
        "#pragma once",
        "",
        "#include <string_view>",
        "",
        "// Every message id, in order, for finding one while compiling.",
        "inline constexpr std::string_view CatalogueIds[] = {",
    ]
    header += [f"    {cpp_literal(msgid.encode())}," for msgid in ids]
    header += ["};", ""]
    source = [
        "// Generated by tools/compile_catalogue.py from the message catalogues; not to edit.",
        '#include "catalogue_entries.h"',
        "",
        "extern const CatalogueEntry CatalogueEntries[] = {",
    ]
    for msgid in ids:
        where = f"{ja_path}: '{msgid}'"
        japanese = marked(shift_jis(ja[msgid]["forms"][0], where))
        forms = [marked(form.encode("utf-8")) for form in en[msgid]["forms"]]
        if msgid.startswith(tuple(left_out)):
            japanese, forms = b"", [b""]
        english_one = forms[0]
        english_other = forms[1] if len(forms) > 1 else forms[0]
        source.append(f"    {{{cpp_literal(japanese)}, {cpp_literal(english_one)}, "
                      f"{cpp_literal(english_other)}}},  // {msgid}")
    source += ["};", ""]
    for path, lines in ((header_path, header), (source_path, source)):
        with open(path, "w", encoding="utf-8", newline="\n") as out:
            out.write("\n".join(lines))


def used_ids(folders, ids):
    """The ids written as string literals in the sources under `folders`, and as {{text:ID}}
    in the page's markup."""
    literal = re.compile(r'["\']([a-z0-9_]+(?:\.[a-z0-9_]+)+)["\']|\{\{text:([a-z0-9_.]+)\}\}')
    found = set()
    for folder in folders:
        for root, dirs, files in os.walk(folder):
            dirs[:] = [d for d in dirs
                       if not d.startswith(("build", ".", "node_modules")) and d != "tests"]
            for name in files:
                # An id only a test names is not used.
                if not name.endswith((".cpp", ".h", ".in", ".html", ".js")):
                    continue
                if name.endswith(("_test.cpp", "_test.mjs")):
                    continue
                with open(os.path.join(root, name), encoding="utf-8") as source:
                    for quoted, marked in literal.findall(source.read()):
                        found.update(m for m in (quoted, marked) if m in ids)
    return found


def check(ja_path, en_path, folders):
    ja, en = load(ja_path, en_path)
    problems = problems_between(ja, en)
    for msgid in sorted(set(ja) - used_ids(folders, set(ja))):
        problems.append(f"'{msgid}' is in the catalogues but no source uses it")
    for msgid in sorted(ja):
        try:
            shift_jis(ja[msgid]["forms"][0], f"{ja_path}: '{msgid}'")
        except CatalogueError as error:
            problems.append(str(error))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


def main(arguments):
    try:
        if arguments[:1] == ["--check"] and len(arguments) >= 4:
            return check(arguments[1], arguments[2], arguments[3:])
        left_out = []
        while arguments[:1] == ["--leave-out"] and len(arguments) >= 2:
            left_out.append(arguments[1])
            arguments = arguments[2:]
        if len(arguments) == 4:
            compile_tables(*arguments, left_out=left_out)
            return 0
    except CatalogueError as error:
        print(f"compile_catalogue.py: {error}", file=sys.stderr)
        return 1
    print(__doc__, file=sys.stderr)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
