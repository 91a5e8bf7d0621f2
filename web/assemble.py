#!/usr/bin/env python3
"""Writes the page: page.html with its style, the module's script and the
page's own script put inside, and a Content-Security-Policy that allows
exactly those (by their hashes) and no connection of any kind.

Usage: assemble.py WEB_FOLDER MODULE_JS OUTPUT_HTML
"""
import base64
import hashlib
import pathlib
import sys


def sha256(text):
    return "'sha256-" + base64.b64encode(hashlib.sha256(text.encode()).digest()).decode() + "'"


def main():
    folder, module, output = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    page = (folder / "page.html").read_text()
    style = (folder / "page.css").read_text()
    # The module waits for the page's script to have set up Module first.
    script = (folder / "page.js").read_text()
    engine = module.read_text()
    if "</script" in engine or "</script" in script or "</style" in style:
        sys.exit("assemble.py: a part would end its own element early")
    policy = "; ".join([
        "default-src 'none'",
        f"script-src {sha256(script)} {sha256(engine)} 'wasm-unsafe-eval'",
        f"style-src {sha256(style)}",
        "img-src 'none'",
        "connect-src 'none'",
        "form-action 'none'",
        "base-uri 'none'",
    ])
    for marker, value in (("{{POLICY}}", policy), ("{{STYLE}}", style), ("{{SCRIPT}}", script),
                          ("{{ENGINE}}", engine)):
        if page.count(marker) != 1:
            sys.exit(f"assemble.py: page.html must hold {marker} once")
        page = page.replace(marker, value)
    tmp = output.with_suffix(".tmp")
    tmp.write_text(page)
    tmp.replace(output)


main()
