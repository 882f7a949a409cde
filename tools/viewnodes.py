"""The pieces the view-template generators build their windows from, and their common command line.

A generator imports what it needs, lists its outputs as (asset address, data) pairs and hands them to
`main`. Data is a JSON value (written with one-space indents, UTF-8, a final newline) or bytes
(written as they are). Everything here is pure, so the output is reproducible.
"""
import json
import os
import sys

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
WINDOW = "Common/Window.controller.json"


def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5)):
    return {"anchorMin": list(anchor), "anchorMax": list(anchor), "anchoredPosition": list(pos), "sizeDelta": list(size)}


def fill():
    return {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}


def node(name, r=None, components=None, children=None, active=True, template=None):
    n = {"name": name}
    if template:
        n["template"] = template
    n["rect"] = r or fill()
    if not active:
        n["active"] = False
    if components:
        n["components"] = components
    if children:
        n["children"] = children
    return n


def image(color="#FFFFFF", sprite=None, raycast=False, radius=None, circle=False, filled=False):
    c = {"type": "Image", "color": color, "raycastTarget": raycast}
    if sprite:
        c["sprite"] = sprite
    if radius:
        c["shape"] = "RoundedRectangle"
        c["cornerRadius"] = radius
    if circle:
        c["shape"] = "Circle"
    if filled:
        c["imageType"] = "Filled"
    return c


def text(value, size=40, color="#FFFFFF", bold=True, align="MiddleCenter"):
    c = {"type": "Text", "text": value, "fontSize": size, "alignment": align, "color": color, "raycastTarget": False}
    if bold:
        c["fontStyle"] = "Bold"
    return c


def label(name, value, pos, size, font=40, color="#FFFFFF", align="MiddleCenter", bold=True, active=True):
    return node(name, rect(pos, size), [text(value, font, color, bold, align)], active=active)


def button(name, caption, pos, size, color="#3FAE49", font=44, radius=None, label_name="Label",
           label_color="#FFFFFF", children=None, active=True):
    """A holder named `name` with its pressable "BtnPress" inside; a pill unless radius is given."""
    r = min(size) // 2 if radius is None else radius
    return node(name, rect(pos, size), active=active, children=[
        node("BtnPress", fill(), [image(color, raycast=True, radius=r), {"type": "Button", "targetGraphic": ""}],
             [label(label_name, caption, (0, 0), (size[0] - 20, size[1] - 10), font, label_color)] + (children or []))])


def animator(controller):
    return {"type": "Animator", "controller": controller}


def window_root(name, children, controller=WINDOW, dim="#000000CC", extra=None):
    """A full-screen window: the shared window animator (unless controller is None) and a dimmer."""
    components = [{"type": "CanvasGroup", "alpha": 1}]
    if controller:
        components.append(animator(controller))
    return node(name, fill(), components + (extra or []), [node("Dim", fill(), [image(dim, raycast=True)])] + children)


def encode(data):
    if isinstance(data, bytes):
        return data
    return (json.dumps(data, indent=1, ensure_ascii=False) + "\n").encode("utf-8")


def main(outputs, argv=None):
    """[ASSET_ROOT] writes every output under the root (default: the repository's assets/); --check
    writes nothing and exits 1, naming each shipped file that differs."""
    argv = sys.argv[1:] if argv is None else argv
    if argv and argv[0] == "--check":
        status = 0
        for address, data in outputs:
            path = os.path.join(ASSETS, address)
            if not os.path.exists(path) or open(path, "rb").read() != encode(data):
                print("differs: " + address)
                status = 1
        sys.exit(status)
    root = argv[0] if argv else ASSETS
    for address, data in outputs:
        path = os.path.join(root, address)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(encode(data))
