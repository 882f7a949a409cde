#!/usr/bin/env python3
"""Writes the view templates of the rebus picture collection and of the in-level video rewards.

Run from anywhere: tools/gen_rebus_views/gen_rebus_views.py [ASSET_ROOT | --check]. The output is reproducible.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewnodes  # noqa: E402
from viewnodes import fill, image, label, main, node, rect, window_root  # noqa: E402


def button(name, caption, pos, size, color="#3FAE49", font=48):
    return viewnodes.button(name, caption, pos, size, color, font, radius=min(size) // 2 - 5)


def window(name, content_size, content_components, children):
    return window_root(name, [
        node("Content", rect(size=content_size), [image("#2B2D5C", raycast=True, radius=40)] + content_components,
             children)])


def close_button(pos):
    return button("CloseBtn", "X", pos, (100, 100), "#E0533D", 50)


# ---- rebus -----------------------------------------------------------------------------------------

def rebus_item():
    return node("RebusItem", rect(size=(280, 280)), [
        image("#3A3D7A", raycast=True, radius=24), {"type": "Button", "targetGraphic": ""},
        {"type": "RebusItem", "m_image": "Image", "m_button": "", "m_notAcquired": "Cover"}], [
        node("Image", rect(size=(250, 250)), [image("#FFFFFF")]),
        node("Cover", fill(), [image("#24264F", radius=24)], [label("Mark", "?", (0, 0), (200, 200), 120, "#8C8FD6")])])


def rebus_object():
    return node("RebusObject", rect(size=(240, 240)), [image("#3A3D7A", radius=24)], [
        node("Image", rect(size=(220, 220)), [image("#FFFFFF")]),
        node("Right", rect(pos=(80, -80), size=(90, 90)), [image("#3FAE49", radius=45)],
             [label("Tick", "OK", (0, 0), (80, 80), 34)], active=False)])


def rebus_dialog():
    content = node("Content", {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [900, 0]}, [
        {"type": "InfiniteListControl", "m_uiScrollRect": "/Content/Scroll View", "m_nCellHorizonCount": 3,
         "m_fCellWidth": 300, "m_fCellHeight": 300}])
    scroll = node("Scroll View", rect(pos=(0, -40), size=(900, 1300)), [
        {"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport", "horizontal": False,
         "vertical": True}], [node("Viewport", fill(), [image("#00000001", raycast=True), {"type": "RectMask2D"}],
                                   [content])])
    return window("RebusDialog", (960, 1600), [
        {"type": "RebusDialog", "m_listControl": "Scroll View/Viewport/Content", "m_rebusItemTemplate": "Template",
         "m_closeButton": "CloseBtn/BtnPress"}], [
        label("Title", "Picture Collection", (0, 720), (800, 100), 60),
        scroll,
        node("Template", rect(size=(280, 280)), active=False, template="Rebus/RebusItem"),
        close_button((420, 740))])


def rebus_detail_dialog():
    return window("RebusDetailDialog", (860, 1100), [
        {"type": "RebusDetailDialog", "m_closeBtn": "CloseBtn/BtnPress", "m_showAnswerBtn": "AnswerBtn/BtnPress",
         "m_image": "Picture/Image", "m_text": "AnswerBtn/BtnPress/Label", "m_notRequired": "Picture/NotCollected"}], [
        node("Picture", rect(pos=(0, 120), size=(620, 620)), [image("#3A3D7A", radius=30)], [
            node("Image", rect(size=(580, 580)), [image("#FFFFFF")]),
            node("NotCollected", fill(), [image("#24264F", radius=30)],
                 [label("Mark", "?", (0, 0), (400, 400), 220, "#8C8FD6")], active=False)]),
        button("AnswerBtn", "", (0, -370), (760, 140), "#3FAE49", 40),
        close_button((380, 500))])


def level_rebus_dialog():
    return window("LevelRebusDialog", (1000, 900), [
        {"type": "LevelRebusDialog", "m_rebusRoot": "Pictures", "m_rebusObjectTemplate": "Template",
         "m_button": "OKBtn/BtnPress", "m_rebusCollectionEntranceTransform": "Entrance"}], [
        label("Title", "Pictures solved!", (0, 360), (800, 100), 56),
        node("Pictures", rect(pos=(0, 40), size=(960, 300))),
        node("Template", rect(size=(240, 240)), active=False, template="Rebus/RebusObject"),
        node("Entrance", rect(pos=(-420, 380), size=(80, 80)), [image("#E08A1E", radius=40)]),
        button("OKBtn", "Collect", (0, -320), (420, 140))])


def rebus_preview_dialog():
    return window("RebusPreviewDialog", (1000, 800), [
        {"type": "RebusPreviewDialog", "m_rebusRoot": "Pictures", "m_rebusObjectTemplate": "Template",
         "m_button": "OKBtn/BtnPress"}], [
        label("Title", "Pictures to solve", (0, 310), (800, 100), 56),
        node("Pictures", rect(pos=(0, 20), size=(960, 300))),
        node("Template", rect(size=(240, 240)), active=False, template="Rebus/RebusObject"),
        button("OKBtn", "Play", (0, -280), (420, 140))])


# ---- in-level video rewards ------------------------------------------------------------------------

ICON = {"Coin": "Reward/Icons/coin.png", "Bee": "Reward/Icons/bee.png", "Hint": "Reward/Icons/bulb.png"}


def slot(index, shown):
    return node("Coin_%d" % index, rect(pos=(-330 + index * 220, 60), size=(200, 200)), [image("#3A3D7A", radius=30)], [
        node(kind, rect(size=(140, 140)), [image(sprite=ICON[kind])], active=kind == shown)
        for kind in ("Coin", "Bee", "Hint")])


def random_free_reward_dialog():
    looks = ["Coin", "Bee", "Hint", "Coin"]  # the table's four rows
    return window("RandomFreeRewardDialog", (960, 900), [], [
        label("Title", "Free Reward", (0, 350), (800, 100), 60),
        label("Text_Description", "Watch a video for one of these", (0, 230), (860, 80), 40),
        *[slot(i, kind) for i, kind in enumerate(looks)],
        button("OKBtn", "Watch", (0, -250), (440, 140), "#E08A1E"),
        close_button((430, 400))])


def promote_video_reward_dialog():
    return window("PromoteVideoRewardDialog", (860, 800), [], [
        label("Title", "Your Reward", (0, 300), (760, 100), 60),
        node("Reward", rect(pos=(0, 40), size=(400, 300)), children=[
            *[node(kind, rect(pos=(0, 40), size=(180, 180)), [image(sprite=ICON[kind])], active=kind == "Coin")
              for kind in ("Coin", "Bee", "Hint")],
            label("Text(TMP)", "+0", (0, -110), (300, 80), 56)]),
        button("OKBtn", "OK", (0, -260), (420, 140))])


def free_random_hint_dialog():
    return node("FreeRandomHintDialog", fill(), [{"type": "CanvasGroup", "alpha": 1},
                                               {"type": "Animator", "controller": "Common/Window.controller.json"}], [
        node("Dim", fill(), [image("#000000CC", raycast=True)]),
        node("Content", rect(size=(860, 700)), children=[
            node("UI", fill(), [image("#2B2D5C", raycast=True, radius=40)], [
                label("Title", "Free Hints", (0, 250), (760, 100), 60),
                node("Text_Description", rect(pos=(0, 60), size=(760, 120)), children=[
                    label("Text", "{0} random hint", (0, 0), (760, 120), 48)]),
                node("Img_Close_Bg", rect(pos=(380, 300), size=(100, 100)), children=[
                    node("Btn_Close", fill(), [image("#E0533D", raycast=True, radius=45),
                                               {"type": "Button", "targetGraphic": ""}],
                         [label("Label", "X", (0, 0), (90, 90), 50)])]),
                node("CommonBtn", rect(pos=(0, -200), size=(440, 140)), [
                    image("#E08A1E", raycast=True, radius=60), {"type": "Button", "targetGraphic": ""}],
                     [label("Label", "Watch", (0, 0), (420, 120), 48)])])])])


OUTPUTS = {
    "Rebus/RebusItem.view.json": rebus_item,
    "Rebus/RebusObject.view.json": rebus_object,
    "Rebus/RebusDialog.view.json": rebus_dialog,
    "Rebus/RebusDetailDialog.view.json": rebus_detail_dialog,
    "Rebus/LevelRebusDialog.view.json": level_rebus_dialog,
    "Rebus/RebusPreviewDialog.view.json": rebus_preview_dialog,
    "Basic/RandomFreeRewardDialog.view.json": random_free_reward_dialog,
    "Basic/PromoteVideoRewardDialog.view.json": promote_video_reward_dialog,
    "ThemedPuzzle/FreeRandomHintDialog.view.json": free_random_hint_dialog,
}

if __name__ == "__main__":
    main((address, make()) for address, make in OUTPUTS.items())
