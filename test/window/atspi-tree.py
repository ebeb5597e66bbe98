#!/usr/bin/env python3
"""Prints, as JSON, the accessibility tree a screen reader reads from the application with
process id argv[1]: every object's role, name, description, text and attributes, children in order.
Objects outside the document (window frames, menus) come too; the caller picks what it needs."""
import json
import sys
import time

import pyatspi


def node(acc, depth=0):
    if acc is None or depth > 80:
        return None
    try:
        text = acc.queryText()
        content = text.getText(0, text.characterCount)
    except Exception:
        content = None
    try:
        attrs = dict(a.split(':', 1) for a in acc.getAttributes() if ':' in a)
    except Exception:
        attrs = {}
    kids = []
    for i in range(acc.childCount):
        try:
            kid = node(acc.getChildAtIndex(i), depth + 1)
        except Exception:
            kid = None
        if kid is not None:
            kids.append(kid)
    return {
        'role': acc.getRoleName(),
        'name': acc.name or '',
        'description': acc.description or '',
        'text': content,
        'attrs': attrs,
        'kids': kids,
    }


def find_app(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except Exception:
            continue
    return None


def main():
    pid = int(sys.argv[1])
    deadline = time.time() + 10
    app = find_app(pid)
    while app is None and time.time() < deadline:
        time.sleep(0.2)
        app = find_app(pid)
    if app is None:
        print(json.dumps({'error': f'no accessible application with process id {pid}'}))
        return
    print(json.dumps(node(app), ensure_ascii=False))


main()
