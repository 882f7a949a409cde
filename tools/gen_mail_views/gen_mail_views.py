#!/usr/bin/env python3
"""Writes the view templates of the mail windows, the settings window, the privacy notice and the
rating prompt, and the switches' animator.

Run from anywhere: tools/gen_mail_views/gen_mail_views.py [ASSET_ROOT | --check]. The output is reproducible.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewnodes  # noqa: E402
from viewnodes import fill, image, label, main, node, rect, text, window_root  # noqa: E402

SWITCH = "Setting/Switch.controller.json"


def button(name, caption, pos, size, color="#3FAE49", font=44, radius=40):
    return viewnodes.button(name, caption, pos, size, color, font, radius)


def close_button(name, pos):
    return button(name, "X", pos, (100, 100), "#E0533D", 50, 50)


def window(name, content, dim="#000000CC"):
    return window_root(name, [content], dim=dim)


def panel(size, children, color="#FFF6E5", pos=(0, 0)):
    return node("Content", rect(pos, size), [image(color, raycast=True, radius=48)], children)


DARK = "#2B2D5C"
PICTURE = "EmailPic/EmailPic_%d_%s.png"


# ---- mail ---------------------------------------------------------------------------------------

def reward_slot(index, look, picture_name):
    x = -60 + index * 130
    return node("Reward_%d" % index, rect((x + 280, -30), (110, 110)), children=[
        node(picture_name, rect((0, 10), (80, 80)), [image(sprite=PICTURE % (0, look))]),
        label("Text_Num", "+0", (0, -45), (110, 40), 30, DARK)], active=False)


def item_look(look, color, marker):
    children = [node("Img_Bg", fill(), [image(color, raycast=True, radius=30), {"type": "Button", "targetGraphic": ""}]),
                label("Text_Title", "", (-200, 40), (520, 60), 40, DARK, "MiddleLeft"),
                label("Text_Time", "", (-200, -40), (520, 50), 30, "#6B6E8F", "MiddleLeft", bold=False)]
    if marker:
        children.append(node("Image", rect((-440, 60), (36, 36)), [image("#E0533D", circle=True)]))
    children += [reward_slot(i, look, "Img_Pro") for i in range(4)]
    return node(look, fill(), children=children)


def email_item():
    return node("EmailItem", rect(size=(960, 200)),
                [{"type": "LayoutElement", "preferredHeight": 200, "preferredWidth": 960}],
                [item_look("UnLock", "#FFFFFF", True), item_look("Lock", "#E4E1DA", False)])


def email_dialog():
    content = node("Content", {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [960, 0]}, [
        {"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])
    scroll = node("Scroll View", fill(), [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                          "horizontal": False, "vertical": True}], [
        node("Viewport", fill(), [image("#00000001", raycast=True), {"type": "RectMask2D"}], [content])])
    return window("EmailDialog", node("Content", fill(), [image("#F3EBDD", raycast=True)], [
        node("Theme_HeadUI", rect((0, -90), (1080, 180), (0.5, 1)), [image(DARK)], [
            label("Title", "Mail", (0, 0), (600, 100), 64),
            close_button("ButtonBack", (-440, 0))]),
        node("Slider", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 240], "offsetMax": [0, -200]},
             children=[scroll, label("Text", "No message!", (0, 0), (800, 100), 48, DARK, active=False)]),
        node("Btn", rect((0, 120), (1080, 160), (0.5, 0)), children=[
            button("DeleteBtn", "Delete", (-240, 0), (380, 130), "#E0533D"),
            button("ClaimBtn", "Claim All", (240, 0), (380, 130))])]))


def email_detail_dialog():
    info = node("Info", rect((0, -320), (800, 100)), children=[
        label("Text_Sender", "", (0, 20), (800, 50), 32, DARK, "MiddleRight"),
        label("Text _Date", "", (0, -30), (800, 50), 28, "#6B6E8F", "MiddleRight", bold=False)])
    body = node("Content", {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}, children=[
        node("Text_Body", rect((0, 40), (780, 560)), [text("", 34, DARK, False, "UpperLeft")]), info])
    slots = [node("Reward_%d" % i, rect((-240 + i * 160, 0), (130, 130)), children=[
        node("Img_Reward_Prop", rect((0, 15), (90, 90)), [image(sprite=PICTURE % (0, "UnLock"))]),
        label("Text_Num", "+0", (0, -50), (130, 40), 32, DARK)], active=False) for i in range(4)]
    return window("EmailDetailDialog", panel((900, 1400), [
        label("Text_Title", "", (0, 610), (800, 100), 52, DARK),
        node("ScrollView", rect((0, 110), (820, 860)), [
            {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
             "vertical": True}], [
            node("Viewport", fill(), [image("#00000001", raycast=True), {"type": "RectMask2D"}], [body])]),
        node("Reward", rect((0, -420), (800, 150)), children=slots),
        button("Claim_Btn", "Claim", (0, -590), (380, 130)),
        button("OKBtn", "OK", (0, -590), (380, 130), "#4A7BD0")]))


def email_is_delete_dialog():
    return window("EmailIsDeleteDialog", panel((840, 600), [
        label("Title", "Delete", (0, 210), (700, 90), 56, DARK),
        label("Text", "Delete all read mail?", (0, 60), (720, 160), 40, DARK, bold=False),
        close_button("CloseBtn", (370, 250)),
        node("BtnGroup", rect((0, -180), (760, 140)), children=[
            button("Yes", "Yes", (-190, 0), (320, 130), "#E0533D"),
            button("No", "No", (190, 0), (320, 130), "#4A7BD0")])]))


# ---- settings -----------------------------------------------------------------------------------

def switch(name, caption, y):
    return node(name, rect((0, y), (880, 120)), children=[
        label("Label", caption, (-180, 0), (480, 100), 44, DARK, "MiddleLeft"),
        node(name, rect((300, 0), (180, 90)), [{"type": "Animator", "controller": SWITCH}], [
            node("BG", fill(), [image("#B9B4AA", raycast=True, radius=45), {"type": "Button", "targetGraphic": ""}]),
            node("Fill", fill(), [{"type": "CanvasGroup", "alpha": 1}, image("#3FAE49", radius=45)]),
            node("Knob", rect((45, 0), (76, 76)), [image("#FFFFFF", circle=True)])])])


def list_button(name, caption, y, color="#4A7BD0", active=True, apple=False):
    inner = [label("Label", caption, (0, 0), (560, 90), 40)]
    if apple:
        inner = [node("Img_Bg", fill(), children=[
            node("Layout", fill(), children=[
                node("AppleIcon", rect((-230, 0), (60, 60)), [image("#000000", circle=True)]),
                label("Label", caption, (0, 0), (440, 90), 40)])])]
    n = node(name, rect((0, y), (640, 100)), children=[
        node("BtnPress", fill(), [image(color, raycast=True, radius=40), {"type": "Button", "targetGraphic": ""}], inner)])
    if not active:
        n["active"] = False
    return n


def setting_ui():
    toggles = node("ToggleButtons", rect((0, 0), (880, 400)), children=[
        switch("Music", "Music", 130), switch("Sound", "Sound", 0), switch("SkipCell", "Skip filled cells", -130)])
    rows = [("HowToPlayButton", "How to play"), ("GameEmailButton", "Mail"), ("EmailButton", "Contact us"),
            ("RestoreBtn", "Restore purchases"), ("DeleteAccont", "Delete account")]
    buttons = [list_button("SaveButton", "Connect", 260, "#3B5998", apple=True)]
    buttons += [list_button(n, c, 260 - i * 115, "#E0533D" if n == "DeleteAccont" else "#4A7BD0")
                for i, (n, c) in enumerate(rows)]
    buttons += [list_button(n, c, -320, "#3B5998") for n, c in
                (("fbBtn", "Log out"), ("appleBtn", "Log out"), ("googleBtn", "Log out"))]
    return window("SettingUI", panel((960, 1640), [
        label("Title", "Settings", (0, 740), (700, 100), 64, DARK),
        node("Close", rect((410, 740), (100, 100)), children=[close_button("CloseBtn", (0, 0))]),
        node("BaseSetting", rect((0, 460), (880, 420)), children=[toggles]),
        node("ButtonList", rect((0, -120), (880, 720)), children=buttons),
        node("PlayerLoginID", rect((0, -560), (800, 80)), children=[
            node("BtnPress", fill(), [image("#E4E1DA", raycast=True, radius=30), {"type": "Button", "targetGraphic": ""}], [
                label("Text_LoginID", "USER ID: ", (0, 0), (780, 70), 32, DARK, bold=False)])]),
        node("Text_Private", rect((0, -660), (600, 70)), [
            image("#00000001", raycast=True), {"type": "Button", "targetGraphic": ""}], [
            label("Label", "Privacy Policy", (0, 0), (600, 70), 34, "#4A7BD0")]),
        node("Version", rect((0, -740), (600, 60)), [text("Version", 28, "#6B6E8F", False)])]))


def switch_controller():
    def look(name, fill_alpha, knob_x, length=0.0, start=None):
        tracks = [{"path": "Fill", "property": "alpha", "keys": [[length, fill_alpha]]},
                  {"path": "Knob", "property": "anchoredPosition", "keys": [[length, [knob_x, 0]]]}]
        if start is not None:
            tracks[0]["keys"].insert(0, [0, start[0]])
            tracks[1]["keys"].insert(0, [0, [start[1], 0]])
            tracks[1]["ease"] = "OutQuad"
        state = {"name": name, "tracks": tracks}
        if length:
            state["length"] = length
        return state
    return {
        "defaultState": "Init",
        "parameters": [{"name": "ON", "type": "bool", "default": False}],
        "states": [{"name": "Init"}, look("On", 1, 45), look("Off", 0, -45),
                   look("OnToOff", 0, -45, 0.2, (1, 45)), look("OffToOn", 1, 45, 0.2, (0, -45))],
        "transitions": [
            {"from": "Init", "to": "On", "conditions": {"ON": True}},
            {"from": "Init", "to": "Off", "conditions": {"ON": False}},
            {"from": "On", "trigger": "OnToOff", "to": "OnToOff"},
            {"from": "Off", "trigger": "OffToOn", "to": "OffToOn"},
            {"from": "OnToOff", "to": "Off", "exitTime": 1},
            {"from": "OffToOn", "to": "On", "exitTime": 1}]}


def privacy_policy_dialog():
    return window("PrivacyPolicyDialogUI", panel((880, 900), [
        label("Title", "Privacy Policy", (0, 360), (760, 100), 56, DARK),
        close_button("CloseBtn", (380, 390)),
        label("Text", "We keep your game on this device and use a device id for mail, statistics and ads. "
                      "Read how we handle your data:", (0, 120), (760, 300), 36, DARK, bold=False),
        node("TapHere", rect((0, -90), (500, 90)), children=[
            node("BtnPress", fill(), [image("#00000001", raycast=True), {"type": "Button", "targetGraphic": ""}], [
                label("Label", "Tap here", (0, 0), (500, 90), 40, "#4A7BD0")])]),
        button("OKBtn", "OK", (0, -300), (380, 130))]))


# ---- rating -------------------------------------------------------------------------------------

def star(index):
    return node("Toggle (%d)" % index, rect((-240 + index * 160, 40), (130, 130)), [
        image("#00000001", raycast=True), {"type": "Toggle", "graphic": "Star", "interactable": False}], [
        node("Off", fill(), [image("#B9B4AA", circle=True)]),
        node("Star", fill(), [image("#F2B631", circle=True)])])


def rate_dialog():
    ui = node("UI", fill(), children=[
        label("Title", "Enjoying the game?", (0, 230), (760, 100), 52, DARK),
        label("Text", "Rate us!", (0, 150), (760, 70), 36, DARK, bold=False),
        node("CloseBtn", rect((370, 260), (100, 100)), children=[
            node("BtnPress", fill(), [image("#E0533D", raycast=True, radius=50), {"type": "Button", "targetGraphic": ""}],
                 [label("Label", "X", (0, 0), (90, 90), 50)])]),
        star(0), star(1), star(2), star(3),
        node("CommonBtn", rect((0, -200), (380, 130)), [
            image("#3FAE49", raycast=True, radius=40), {"type": "Button", "targetGraphic": "", "interactable": False}], [
            label("Label", "Rate", (0, 0), (360, 120), 44)])])
    return window("RateDialog", node("Content", fill(), children=[
        node("BG_Min", rect((0, 0), (860, 640)), children=[
            node("BG_Common_Small", fill(), [image("#FFF6E5", raycast=True, radius=48)], [ui])])]))


OUTPUTS = {
    "Email/EmailDialog.view.json": email_dialog,
    "Email/EmailItem.view.json": email_item,
    "Email/EmailDetailDialog.view.json": email_detail_dialog,
    "Email/EmailIsDeleteDialog.view.json": email_is_delete_dialog,
    "Setting/SettingUI.view.json": setting_ui,
    SWITCH: switch_controller,
    "Basic/PrivacyPolicyDialogUI.view.json": privacy_policy_dialog,
    "Basic/RateDialog.view.json": rate_dialog,
}

if __name__ == "__main__":
    main((address, make()) for address, make in OUTPUTS.items())
