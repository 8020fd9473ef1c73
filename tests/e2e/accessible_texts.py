"""Texts that the program shows in its windows, read as a screen reader
reads them (AT-SPI): the words of a message box, which no screenshot can
give back without OCR."""

import pyatspi


def _walk(node, depth=0):
    if node is None or depth > 12:
        return
    yield node
    for i in range(node.childCount):
        try:
            child = node.getChildAtIndex(i)
        except Exception:  # a window that closed while being read
            continue
        yield from _walk(child, depth + 1)


def window_texts(title):
    """The names of every part of the top-level windows titled title, in
    every application on the bus; empty while no such window is there."""
    texts = []
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is None:
            continue
        for j in range(app.childCount):
            window = app.getChildAtIndex(j)
            if window is not None and window.name == title:
                texts.extend(node.name for node in _walk(window) if node.name)
    return texts
