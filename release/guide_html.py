#!/usr/bin/env python3
"""Writes the integrator's guide as one HTML page (docs/guia.html of the archives) with Debian's cmark-gfm,
then reads the page back and fails unless it holds what the Markdown holds: the title (in <title> and the
first heading), every section heading, every table with its rows (the record and validator reference
among them) and every code block.

Usage: guide_html.py GUIDE.md OUT.html
"""

import html
import re
import subprocess
import sys
from html.parser import HTMLParser
from pathlib import Path

STYLE = """
body { font-family: "Segoe UI", "DejaVu Sans", Arial, sans-serif; max-width: 70em; margin: 2em auto;
       padding: 0 1em; line-height: 1.45; color: #222; }
h1, h2, h3 { color: #123d6a; }
h2 { border-bottom: 1px solid #ccd; padding-bottom: .2em; margin-top: 2em; }
table { border-collapse: collapse; margin: 1em 0; font-size: .92em; }
th, td { border: 1px solid #bbc; padding: .3em .5em; vertical-align: top; text-align: left; }
th { background: #e8eef6; }
tr:nth-child(even) td { background: #f7f9fc; }
code { font-family: Consolas, "DejaVu Sans Mono", monospace; font-size: .95em; background: #f1f3f6;
       padding: 0 .2em; }
pre { background: #f1f3f6; border: 1px solid #dde; padding: .8em; overflow-x: auto; }
pre code { background: none; padding: 0; }
"""


def markdown_facts(text):
    """The title, the headings, the row count of each table and the number of code blocks of the Markdown."""
    lines, headings, tables, blocks, fenced = text.splitlines(), [], [], 0, False
    in_table = False
    for line in lines:
        if line.startswith("```"):
            fenced = not fenced
            blocks += fenced
            continue
        if fenced:
            continue
        match = re.match(r"(#{1,3}) (.*)", line)
        if match:
            headings.append(match.group(2).strip())
        is_row = line.startswith("|")
        if is_row and not in_table:
            tables.append(0)
        if is_row and not re.match(r"\|[-|: ]+\|$", line):
            tables[-1] += 1
        in_table = is_row
    return headings[0], headings, tables, blocks


class PageFacts(HTMLParser):
    """What the browser will show: the title, the headings' texts, each table's row count, the code blocks."""

    def __init__(self):
        super().__init__()
        self.title, self.headings, self.tables, self.blocks = "", [], [], 0
        self._text, self._in = [], None

    def handle_starttag(self, tag, attrs):
        if tag in ("title", "h1", "h2", "h3"):
            self._in, self._text = tag, []
        elif tag == "table":
            self.tables.append(0)
        elif tag == "tr":
            self.tables[-1] += 1
        elif tag == "pre":
            self.blocks += 1

    def handle_endtag(self, tag):
        if tag == self._in:
            text = "".join(self._text).strip()
            if tag == "title":
                self.title = text
            else:
                self.headings.append(text)
            self._in = None

    def handle_data(self, data):
        if self._in:
            self._text.append(data)


def plain(markdown_heading):
    """A heading's text as the page shows it: without backticks and emphasis."""
    return re.sub(r"[`*]", "", markdown_heading)


def main(argv):
    if len(argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    source, out = Path(argv[1]), Path(argv[2])
    text = source.read_text(encoding="utf-8")
    title, headings, tables, blocks = markdown_facts(text)
    body = subprocess.run(["cmark-gfm", "--extension", "table", "--extension", "autolink"], input=text,
                          capture_output=True, text=True, check=True, encoding="utf-8").stdout
    page = (f'<!DOCTYPE html>\n<html lang="pt-BR">\n<head>\n<meta charset="utf-8">\n'
            f'<meta name="viewport" content="width=device-width, initial-scale=1">\n'
            f"<title>{html.escape(plain(title))}</title>\n<style>{STYLE}</style>\n</head>\n<body>\n{body}</body>\n"
            f"</html>\n")
    out.write_text(page.replace("\n", "\r\n"), encoding="utf-8", newline="")

    facts = PageFacts()
    facts.feed(out.read_text(encoding="utf-8"))
    problems = []
    if facts.title != plain(title) or not facts.headings or facts.headings[0] != plain(title):
        problems.append(f"the title is \"{facts.title}\", the first heading \"{facts.headings[:1]}\", "
                        f"not \"{plain(title)}\"")
    if facts.headings != [plain(h) for h in headings]:
        missing = [plain(h) for h in headings if plain(h) not in facts.headings]
        problems.append(f"headings differ from the guide's; missing: {missing[:5]}")
    if facts.tables != tables:
        problems.append(f"{len(facts.tables)} tables with {sum(facts.tables)} rows, the guide has {len(tables)} "
                        f"with {sum(tables)}")
    if facts.blocks != blocks:
        problems.append(f"{facts.blocks} code blocks, the guide has {blocks}")
    for problem in problems:
        print(f"guide_html: {out}: {problem}", file=sys.stderr)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
