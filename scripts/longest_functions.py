#!/usr/bin/env python3
"""Lists the longest function bodies of the program's own folders.

    scripts/longest_functions.py [COUNT] [FOLDER ...]

A plain brace scan, no parser: comments, strings and character literals are
blanked out, then every top-level `{ ... }` block (inside namespaces and
classes) whose opening brace follows a `)` -- possibly with `const`,
`noexcept`, `override`, a trailing return type or a constructor's member
initialisers in between -- counts as a function. Its length is the number of
lines from the line of its signature to its closing brace. Lambdas inside a
function count with the function that holds them.
"""
import os
import re
import sys

PRODUCT_FOLDERS = ["platform", "data", "widgets", "hanzi", "exercises", "browse", "practice", "shell"]
SOURCE_SUFFIXES = (".cpp", ".h", ".inc")

# Keywords that open a block after a parenthesis without being a function.
NOT_FUNCTIONS = {"if", "for", "while", "switch", "catch", "do", "else", "return"}


def blank_comments_and_literals(text):
    """The text with comments, strings and character literals replaced by
    spaces, newlines kept, so that braces in them are not counted."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            end = text.find("\n", i)
            end = n if end < 0 else end
            out.append(" " * (end - i))
            i = end
        elif text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')
                                                        or text[i - 1] in "u8LU"):
            open_paren = text.find("(", i + 2)
            delimiter = text[i + 2:open_paren]
            end = text.find(")" + delimiter + '"', open_paren)
            end = n if end < 0 else end + len(delimiter) + 2
            out.append(re.sub(r"[^\n]", " ", text[i:end]))
            i = end
        elif c in "\"'":
            # A digit separator (1'000) is not a character literal.
            if c == "'" and i > 0 and text[i - 1].isalnum() and i + 1 < n and text[i + 1].isalnum() \
                    and text[i - 1].isdigit():
                out.append(c)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c and text[j] != "\n":
                j += 2 if text[j] == "\\" else 1
            out.append(" " * (j + 1 - i))
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def function_name(head):
    """The name before the parameter list of a function head, or None when
    the block is not a function body."""
    head = head.strip()
    if not head:
        return None
    # Drop a constructor's member initialisers: `) : a(x), b{y}`.
    depth = 0
    cut = None
    for k in range(len(head) - 1, -1, -1):
        ch = head[k]
        if ch in ")]}>":
            depth += 1
        elif ch in "([{<":
            depth -= 1
        elif ch == ":" and depth == 0 and (k == 0 or head[k - 1] != ":") and (k + 1 >= len(head) or head[k + 1] != ":"):
            cut = k
            break
    if cut is not None and ")" in head[:cut]:
        head = head[:cut].rstrip()
    # Trailing qualifiers and a trailing return type.
    head = re.sub(r"->\s*[\w:<>,\s*&]+$", "", head).rstrip()
    while True:
        stripped = re.sub(r"\b(const|noexcept|override|final|mutable)\s*$", "", head).rstrip()
        if stripped == head:
            break
        head = stripped
    if not head.endswith(")"):
        return None
    # The matching open parenthesis.
    depth = 0
    for k in range(len(head) - 1, -1, -1):
        if head[k] == ")":
            depth += 1
        elif head[k] == "(":
            depth -= 1
            if depth == 0:
                match = re.search(r"([~\w:]+(?:\s*operator\s*[^\s(]+)?)\s*$", head[:k])
                if not match:
                    return None  # a lambda or a cast
                name = match.group(1)
                if name.split("::")[-1] in NOT_FUNCTIONS:
                    return None
                return name
    return None


def functions_in(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        text = blank_comments_and_literals(f.read())
    results = []
    # Scan at "scope level": blocks of namespaces, classes and structs are
    # entered; a function body is skipped as a whole once measured.
    i, n = 0, len(text)
    statement_start = 0
    while i < n:
        c = text[i]
        if c in ";}":
            statement_start = i + 1
            i += 1
            continue
        if c == "#":  # a preprocessor line
            end = text.find("\n", i)
            end = n if end < 0 else end
            while end > 0 and text[end - 1] == "\\" and end < n:
                end = text.find("\n", end + 1)
                end = n if end < 0 else end
            statement_start = end + 1
            i = end + 1
            continue
        if c != "{":
            i += 1
            continue
        head = text[statement_start:i]
        name = function_name(head.replace("\n", " "))
        if name is None:
            # A namespace, class, enum or initialiser: look inside it
            # (an initialiser holds no functions, and entering is harmless).
            statement_start = i + 1
            i += 1
            continue
        depth = 0
        j = i
        while j < n:
            if text[j] == "{":
                depth += 1
            elif text[j] == "}":
                depth -= 1
                if depth == 0:
                    break
            j += 1
        first = statement_start + (len(head) - len(head.lstrip()))
        start_line = text.count("\n", 0, first) + 1
        end_line = text.count("\n", 0, j) + 1
        results.append((end_line - start_line + 1, path, start_line, name))
        statement_start = j + 1
        i = j + 1
    return results


def main():
    args = sys.argv[1:]
    count = 10
    if args and args[0].isdigit():
        count = int(args.pop(0))
    folders = args or PRODUCT_FOLDERS
    found = []
    for folder in folders:
        for root, _, files in os.walk(folder):
            for file in sorted(files):
                if file.endswith(SOURCE_SUFFIXES):
                    found.extend(functions_in(os.path.join(root, file)))
    found.sort(key=lambda f: (-f[0], f[1], f[2]))
    for lines, path, line, name in found[:count]:
        print(f"{lines:4d}  {path}:{line}  {name}")


if __name__ == "__main__":
    main()
