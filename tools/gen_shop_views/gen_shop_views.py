#!/usr/bin/env python3
"""Writes the shop's and the bee shop's view templates and the bundle badge's animator.

Run from anywhere: tools/gen_shop_views/gen_shop_views.py [ASSET_ROOT | --check]. The output is reproducible.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
from viewnodes import fill, image, label, main, node, rect  # noqa: E402


def buy_button(pos=(300, 0)):
    return node("BtnBuy", rect(pos=pos, size=(260, 110)), children=[
        node("BtnPress", fill(), [image("#3FAE49", raycast=True, radius=40), {"type": "Button", "targetGraphic": ""}],
             [label("Text (TMP)", "$0.99", (0, 0), (240, 90), 44)])])


def ads_badge(pos):
    return node("Ads", rect(pos=pos, size=(70, 70)), [image(sprite="Reward/Icons/removead.png")], active=False)


ICONS = [("Coin", "coin"), ("Finger", "finger"), ("Damp", "bulb"), ("Light", "lightning"), ("Bee", "bee")]


def icon(name, picture, text_name, x):
    return node(name, rect(pos=(x, 0), size=(90, 90)), [image(sprite="Reward/Icons/%s.png" % picture)],
                [label(text_name, "0", (0, -60), (120, 50), 32)])


def row_root(name, height, color, children):
    return node(name, rect(size=(960, height)), [image(color, radius=30), {"type": "LayoutElement",
                                                                          "preferredHeight": height,
                                                                          "preferredWidth": 960}], children)


def deals_item():
    return row_root("Deals_Item", 180, "#2B2D5C", [
        node("Item", fill(), children=[
            node("Img_Coin", rect(pos=(-300, 0), size=(300, 150)), children=[
                node("AutoLayout", fill(), children=[
                    node("Icon", rect(pos=(-100, 0), size=(90, 90)), [image(sprite="Reward/Icons/coin.png")]),
                    label("Text_Num", "0", (40, 0), (180, 80), 50),
                    ads_badge((120, 40))])]),
            node("More_1", rect(pos=(20, 0), size=(200, 120)), [image("#E0533D", radius=20)],
                 [label("Text", "", (0, 0), (190, 110), 30)], active=False),
            buy_button()])])


def breakice_item():
    icons = [icon(n, p, "Text (TMP)", -300 + i * 120) for i, (n, p) in enumerate(ICONS)]
    return row_root("Shop500_Breakice_Item", 320, "#5B3C8C", [
        node("Img_Bg", fill(), children=[
            label("Text_Title", "Starter Pack", (0, 110), (700, 70), 48),
            node("Reward", rect(pos=(-120, -10), size=(640, 130)), children=icons),
            buy_button((330, -10))])])


def remove_ads_item():
    return row_root("Shop_Remove_Ads_Item", 200, "#2B5C4F", [
        node("Img_Bg", fill(), children=[
            node("Icon", rect(pos=(-360, 0), size=(120, 120)), [image(sprite="Reward/Icons/removead.png")]),
            label("Text_Title", "Remove Ads", (-60, 0), (420, 80), 48),
            buy_button()])])


def super_bee_item():
    return row_root("Shop_Super_Bee_Item", 220, "#6B5A1E", [
        node("Img_Bg", fill(), children=[
            label("Text_Title", "", (-200, 60), (500, 70), 44),
            node("G_Layout", rect(pos=(-200, -40), size=(500, 100)), children=[
                node("Img_Coin_Panel", rect(pos=(-100, 0), size=(240, 90)), children=[
                    node("Icon", rect(pos=(-80, 0), size=(80, 80)), [image(sprite="Reward/Icons/bee.png")]),
                    label("Text", "0", (40, 0), (140, 80), 46),
                    ads_badge((110, 35))]),
                node("More", rect(pos=(150, 0), size=(200, 80)), [image("#E0533D", radius=20)],
                     [label("Text", "", (0, 0), (190, 70), 28)], active=False)]),
            buy_button()])])


def started_item():
    icons = [icon(n, p, "Text_Num", 60 + i * 100) for i, (n, p) in enumerate(ICONS)]
    return row_root("Shop_Super_Started_Item", 340, "#7A2E55", [
        node("Img_Bg", fill(), children=[
            label("Text_Title", "", (-150, 120), (600, 70), 46),
            node("G_Layout", rect(pos=(-180, -10), size=(600, 140)), children=[
                node("Img_Coin_Panel", rect(pos=(-220, 0), size=(120, 90)), children=[ads_badge((40, 35))])] + icons),
            node("More_Two", rect(pos=(300, 110), size=(260, 90)),
                 [{"type": "Animator", "controller": "Shop/More_Two.controller.json"}], [
                node("More", rect(pos=(0, -110), size=(200, 60)), [image("#E0533D", radius=20)], [
                    node("Text", fill(), children=[label("Text_Most", "", (0, 0), (190, 55), 30)])]),
                node("Popular", fill(), children=[
                    label("Text", "POPULAR", (0, 0), (250, 60), 30, active=False),
                    label("Text (1)", "BEST VALUE", (0, 0), (250, 60), 30, active=False),
                    label("Text (2)", "MOST POPULAR", (0, 0), (250, 60), 30, active=False)])]),
            buy_button((330, -90))])])


def section(name):
    return node(name, rect(size=(960, 0)), [
        {"type": "VerticalLayoutGroup", "spacing": 20, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}], active=False)


def shop_dialog():
    video = node("Shop_Video_Item", rect(size=(960, 180)), [image("#2B2D5C", radius=30),
                                                           {"type": "LayoutElement", "preferredHeight": 180,
                                                            "preferredWidth": 960}], [
        label("Text_Title", "Watch a video", (-200, 0), (480, 80), 46),
        node("Shop_Watch_Video_Item", rect(pos=(300, 0), size=(260, 110)), children=[
            node("BtnPress", fill(), [image("#E08A1E", raycast=True, radius=40), {"type": "Button", "targetGraphic": ""}], [
                node("Img_Bg", fill(), children=[
                    node("Image (1)", fill(), children=[label("Text_Reward_Num", "+0", (0, 0), (240, 90), 44)])])])])])
    content = node("Content", fill(), [
        {"type": "VerticalLayoutGroup", "spacing": 30, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}],
        [video] + [section(n) for n in ("Shop_Seals_Item", "Shop_RemoveAD_Item", "Shop_Gifts_Item", "Shop_Bee_Item",
                                        "Shop_Deals_Item")])
    content["rect"] = {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [960, 0]}
    scroll = node("Scroll View", fill(), [{"type": "ScrollRect", "content": "Viewport/Content", "viewport": "Viewport",
                                          "horizontal": False, "vertical": True}], [
        node("Viewport", fill(), [image("#00000001", raycast=True), {"type": "RectMask2D"}], [content])])
    return node("ShopDialog", fill(), [{"type": "CanvasGroup", "alpha": 1},
                                      {"type": "Animator", "controller": "Common/Window.controller.json"}], [
        node("Dim", fill(), [image("#000000CC", raycast=True)]),
        node("Content", fill(), children=[
            label("Title", "Shop", (0, 880), (800, 100), 64),
            node("ButtonBack", rect(pos=(-440, 880), size=(120, 120)), children=[
                node("BtnPress", fill(), [image("#E0533D", raycast=True, radius=60), {"type": "Button", "targetGraphic": ""}],
                     [label("Label", "X", (0, 0), (100, 100), 56)])]),
            node("CoinPanel", {"anchorMin": [0, 0], "anchorMax": [1, 1], "offsetMin": [0, 0], "offsetMax": [0, -200]},
                 [{"type": "CoinPanel", "ContentTrans": "Scroll View/Viewport/Content", "videoAnchor": "VideoAnchor",
                   "scrollRect": "Scroll View", "videoItem": "Scroll View/Viewport/Content/Shop_Video_Item",
                   "sealsContent": "Scroll View/Viewport/Content/Shop_Seals_Item"}],
                 children=[scroll, node("VideoAnchor", {"anchorMin": [0.5, 0], "anchorMax": [0.5, 0], "sizeDelta": [10, 10]})])])])


def controller():
    states = [{"name": "idle"}]
    transitions = []
    for first in "0123":
        for second in "01":
            trigger = first + second
            states.append({"name": "badge" + trigger, "length": 0.4, "tracks": [
                {"property": "scale", "ease": "OutBack", "keys": [[0, 0.8], [0.4, 1]]}]})
            transitions.append({"from": "*", "trigger": trigger, "to": "badge" + trigger})
    return {"defaultState": "idle", "states": states, "transitions": transitions}


def bee_row(index):
    y = 250 - index * 250
    return node("Item%d" % index, rect(pos=(0, y), size=(800, 220)), [
        image("#6B5A1E", radius=30),
        {"type": "HoneyBeeBuyItem", "beeAmountText": "Bee/Text_Num", "propImage": "Prop/Icon",
         "propAmountText": "Prop/Text_Num", "priceText": "BtnBuy/BtnPress/Text", "prop": "Prop",
         "buyBtn": "BtnBuy/BtnPress"}], [
        node("Bee", rect(pos=(-280, 0), size=(200, 120)), children=[
            node("Icon", rect(pos=(-50, 0), size=(90, 90)), [image(sprite="Reward/Icons/bee.png")]),
            label("Text_Num", "0", (50, 0), (110, 80), 48)]),
        node("Prop", rect(pos=(-40, 0), size=(200, 120)), children=[
            label("Plus", "+", (-90, 0), (40, 80), 48),
            node("Icon", rect(pos=(-30, 0), size=(80, 80)), [image(sprite="Reward/Icons/finger.png")]),
            label("Text_Num", "0", (60, 0), (100, 80), 44)]),
        node("BtnBuy", rect(pos=(240, 0), size=(240, 110)), children=[
            node("BtnPress", fill(), [image("#3FAE49", raycast=True, radius=40), {"type": "Button", "targetGraphic": ""}],
                 [label("Text", "$0.99", (0, 0), (220, 90), 44)])])])


def honey_bee_dialog():
    icons = node("Icons", rect(pos=(0, 0), size=(10, 10)), children=[
        node(n, rect(size=(80, 80)), [image(sprite="Reward/Icons/%s.png" % p)], active=False)
        for n, p in (("coin", "coin"), ("lighting", "lightning"), ("finger", "finger"), ("hulb", "bulb"))])
    return node("HoneyBeeDialog", fill(), [{"type": "CanvasGroup", "alpha": 1},
                                          {"type": "Animator", "controller": "Common/Window.controller.json"}], [
        node("Dim", fill(), [image("#000000CC", raycast=True)]),
        node("Content", rect(size=(900, 1100)), [
            image("#2B2D5C", raycast=True, radius=40),
            {"type": "HoneyBeeDialog", "closeBtn": "CommonBtn/BtnPress", "items": ["Items/Item0", "Items/Item1", "Items/Item2"],
             "coin": "Icons/coin", "lighting": "Icons/lighting", "finger": "Icons/finger", "hulb": "Icons/hulb"}], [
            label("Title", "Bee Shop", (0, 470), (800, 100), 60),
            node("Items", rect(pos=(0, 20), size=(800, 760)), children=[bee_row(i) for i in range(3)]),
            icons,
            node("CommonBtn", rect(pos=(390, 500), size=(100, 100)), children=[
                node("BtnPress", fill(), [image("#E0533D", raycast=True, radius=50), {"type": "Button", "targetGraphic": ""}],
                     [label("Label", "X", (0, 0), (90, 90), 50)])])])])


OUTPUTS = {
    "Shop/ShopDialog.view.json": shop_dialog,
    "Shop/Deals_Item.view.json": deals_item,
    "Shop/Shop500_Breakice_Item.view.json": breakice_item,
    "Shop/Shop_Remove_Ads_Item.view.json": remove_ads_item,
    "Shop/Shop_Super_Bee_Item.view.json": super_bee_item,
    "Shop/Shop_Super_Started_Item.view.json": started_item,
    "Shop/More_Two.controller.json": controller,
    "Basic/HoneyBeeDialog.view.json": honey_bee_dialog,
}

if __name__ == "__main__":
    main((address, make()) for address, make in OUTPUTS.items())
