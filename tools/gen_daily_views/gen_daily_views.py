#!/usr/bin/env python3
"""Writes the daily challenge's view templates and animator controllers.

Run from anywhere: tools/gen_daily_views/gen_daily_views.py [ASSET_ROOT | --check]. The output is reproducible;
--check compares it with the shipped files instead of writing them.
"""
import os
import sys

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
import viewnodes  # noqa: E402
from viewnodes import fill, image, main, node, rect, window_root  # noqa: E402

DAY_CELLS = 42  # six weeks: a 31-day month starting on Saturday needs 37


def filled(color, sprite=None):
    c = image(color, sprite)
    c.update({"imageType": "Filled", "fillMethod": 0, "fillAmount": 0})
    return c


def text(value, size=40, color="@ink", bold=True, align="MiddleCenter"):
    return viewnodes.text(value, size, color, bold, align)


def label(name, value, pos, size, font=40, color="@ink", active=True, align="MiddleCenter"):
    return viewnodes.label(name, value, pos, size, font, color, align, active=active)


def button(name, caption, pos, size, color="@accept", font=44, label_name="Label", active=True):
    return viewnodes.button(name, caption, pos, size, color, font, label_name=label_name, label_color="@onAccent",
                            active=active)


def window(name, content_size, children, content_color="@paper"):
    return window_root(name, [
        node("Content", rect(size=content_size), [image(content_color, raycast=True, radius=56)], children),
        node("Block_Mask", fill(), [image("#00000001", raycast=True)], active=False)], dim="@dim")


def scale_track(path, value):
    return {"path": path, "property": "scale", "keys": [[0, value]]}


# ---- day cell ----------------------------------------------------------------------------------

LOOKS = ("Ani/Uncomplete", "Ani/Complete", "Ani/Current")


def looks(shown):
    return [scale_track(p, 1 if p == shown else 0) for p in LOOKS]


def day_controller():
    flip = [{"path": "Ani/Complete", "property": "scale", "ease": "OutBack", "keys": [[0, [0, 1]], [0.4, [1, 1]]]},
            scale_track("Ani/Uncomplete", 0), scale_track("Ani/Current", 0)]
    states = [
        {"name": "NewDailyDayItem_Idle", "tracks": looks("Ani/Uncomplete")},
        {"name": "NewDailyDayItem_Uncomplete", "tracks": looks("Ani/Uncomplete")},
        {"name": "NewDailyDayItem_Complete", "tracks": looks("Ani/Complete")},
        {"name": "NewDailyDayItem_New", "length": 0.6, "loop": True, "tracks": looks("Ani/Current") + [
            {"path": "Ani/Current", "property": "scale", "ease": "InOutSine", "keys": [[0, 1], [0.3, 1.08], [0.6, 1]]}]},
        {"name": "NewDailyDayItem_Future", "tracks": looks("Ani/Uncomplete")},
        {"name": "NewDailyDayItem_ToComplete", "length": 0.4, "tracks": flip},
        {"name": "NewDailyDayItem_NewToComplete", "length": 0.4, "tracks": flip},
    ]
    triggers = {"uncomplete": "NewDailyDayItem_Uncomplete", "complete": "NewDailyDayItem_Complete",
                "new": "NewDailyDayItem_New", "future": "NewDailyDayItem_Future",
                "to_complete": "NewDailyDayItem_ToComplete", "new_to_complete": "NewDailyDayItem_NewToComplete"}
    transitions = [{"from": "*", "trigger": t, "to": s} for t, s in triggers.items()]
    transitions += [{"from": "NewDailyDayItem_ToComplete", "to": "NewDailyDayItem_Complete", "exitTime": 1},
                    {"from": "NewDailyDayItem_NewToComplete", "to": "NewDailyDayItem_Complete", "exitTime": 1}]
    return {"defaultState": "NewDailyDayItem_Idle", "states": states, "transitions": transitions}


def day_cell():
    size = (120, 120)
    return node("DailyDayItem", rect(size=size), [
        {"type": "CanvasGroup", "alpha": 1},
        {"type": "Animator", "controller": "Daily/DailyDayItem.controller.json"},
        {"type": "DailyDayItem", "dayText": "Text_Day", "curDayText": "Ani/Current/Image/Text_Today",
         "canvas": "", "outObj": "Out", "startAnim": ""}], [
        node("Out", fill(), [image("#E4E4EE", radius=24)], active=False),
        node("Ani", fill(), children=[
            node("Uncomplete", fill(), children=[
                node("Uncomplete_Img", fill(), [image("#FFFFFF", raycast=True, radius=24),
                                                {"type": "Button", "targetGraphic": ""}])]),
            node("Complete", fill(), children=[
                node("Complete_Img", fill(), [image("@accept", raycast=True, radius=24),
                                              {"type": "Button", "targetGraphic": ""}],
                     [node("Star", rect((0, -30), (36, 36)), [image("#FFD166", circle=True)])])]),
            node("Current", fill(), children=[
                node("Image", fill(), [image("@warm", raycast=True, radius=24), {"type": "Button", "targetGraphic": ""}],
                     [label("Text_Today", "", (0, 6), (110, 70), 48, "@onAccent")])])]),
        label("Text_Day", "", (0, 6), (110, 70), 44)])


# ---- calendar ----------------------------------------------------------------------------------

def medal_controller():
    return {"defaultState": "unfinished", "states": [
        {"name": "unfinished", "tracks": [{"property": "scale", "keys": [[0, 0]]}]},
        {"name": "finished", "tracks": [{"property": "scale", "keys": [[0, 1]]}]},
        {"name": "to_finished", "length": 0.6, "tracks": [
            {"property": "scale", "ease": "OutBack", "keys": [[0, 0], [0.6, 1]]}]}],
        "transitions": [{"from": "*", "trigger": t, "to": t} for t in ("finished", "unfinished", "to_finished")]}


def box_controller():
    return {"defaultState": "locked", "states": [
        {"name": "locked", "tracks": [{"property": "scale", "keys": [[0, 1]]}]},
        {"name": "open", "length": 1.3, "tracks": [
            {"property": "scale", "ease": "OutBack", "keys": [[0, 1], [0.5, 1.25], [1.3, 1.1]]}]}],
        "transitions": [{"from": "*", "trigger": t, "to": t} for t in ("open", "locked")]}


def streak_icon(location, pos):
    return node("StreakIcon", rect(pos, (150, 150)), [
        image("#00000000", raycast=True), {"type": "Button", "targetGraphic": ""},
        {"type": "StreakIcon", "streakCountText": "Count", "streakNormal": "Normal", "streakOnFire": "OnFire",
         "enterLocation": location, "button": ""}], [
        node("Normal", rect(size=(120, 120)), [image(sprite="DailyPic/streak_normal.png")]),
        node("OnFire", rect(size=(120, 120)), [image(sprite="DailyPic/streak_fire.png")], active=False),
        label("Count", "0", (0, -20), (120, 60), 44, "@ink")])


def calendar_body():
    weekdays = node("Weekdays", rect((0, 380), (910, 50)), children=[
        label("Day_%d" % i, d, (-390 + 130 * i, 0), (120, 50), 32, "@inkSoft") for i, d in enumerate("SMTWTFS")])
    days = node("Days", rect((0, 0), (910, 720)), [
        {"type": "GridLayoutGroup", "cellSize": [120, 110], "spacing": [10, 10]}],
        [node("Day_%02d" % i, template="Daily/DailyDayItem") for i in range(DAY_CELLS)])
    process = node("Process", rect((-80, -440), (560, 60)), children=[
        node("Bg", fill(), [image("#E4E4EE", radius=30)]),
        node("Bar", fill(), [filled("#FFD166")]),
        label("Text_Process", "0/ 0", (0, 0), (400, 56), 36)])
    box = node("RewardUI", rect((330, -440), (160, 160)), children=[
        node("Reward", fill(), children=[node("RewardBox", fill(), children=[
            node("Box1", rect(size=(140, 140)), [image("@warm", radius=24),
                                                 {"type": "Animator", "controller": "Daily/DailyBox.controller.json"}],
                 [label("Lid", "BOX", (0, 0), (130, 60), 36, "@onAccent")])])])])
    medal = node("Medal", rect((330, 440), (140, 140)), [
        {"type": "Animator", "controller": "Daily/DailyMedal.controller.json"}], [
        node("Img", fill(), [image("#FFD166", circle=True)]),
        label("Text", "ALL!", (0, 0), (130, 60), 32)], active=False)
    return node("DailyChallengeItem", rect(size=(940, 1100)), [
        {"type": "DailyChallengeItem", "dayItemParent": "Days", "completeObj": "Medal", "completeAnim": "Medal",
         "completeImgObj": "Medal/Img", "processTxt": "Process/Text_Process", "imageProcess": "Process/Bar",
         "streakIcon": "StreakIcon"}],
        [weekdays, days, process, box, medal, streak_icon("Home", (-360, 440))])


def calendar():
    title = node("BG", rect((0, 720), (980, 140)), children=[node("Title", fill(), children=[
        label("Text_Title", "Daily Challenge", (0, 0), (700, 100), 60),
        node("Img_Close_Btn", rect((420, 0), (100, 100)), [image("#E0533D", raycast=True, circle=True),
                                                           {"type": "Button", "targetGraphic": ""}],
             [label("Label", "X", (0, 0), (90, 90), 50, "@onAccent")])])])
    years = node("Panel_Years", rect((0, 560), (900, 110)), children=[
        node("Left", rect((-380, 0), (100, 100)), [image("@accept", raycast=True, circle=True),
                                                  {"type": "Button", "targetGraphic": ""}],
             [label("Label", "<", (0, 0), (90, 90), 56, "@onAccent")]),
        node("Text_Years", rect(size=(600, 100)), children=[label("Text_Year", "", (0, 0), (600, 100), 56)]),
        node("Right", rect((380, 0), (100, 100)), [image("@accept", raycast=True, circle=True),
                                                  {"type": "Button", "targetGraphic": ""}],
             [label("Label", ">", (0, 0), (90, 90), 56, "@onAccent")])])
    scroll = node("Scroll View", rect((0, -90), (960, 1120)), children=[
        node("Viewport", fill(), children=[node("Content", fill(), children=[calendar_body()])])])
    return window("DailyChallengeDialog", (1000, 1600), [title, node("Panel_Calendar", fill(), children=[years, scroll])])


def star_fly():
    return node("DailyStarFly", rect(size=(80, 80)), [image("#FFD166", circle=True)])


# ---- poll windows ------------------------------------------------------------------------------

def option(k, y):
    slider = node("Slider", rect((0, 0), (768, 110)), active=False, children=[
        node("Bg", fill(), [image("#E4E4EE", radius=40)]),
        node("Img_Progress", fill(), [filled("#FFFFFF", "DailyPic/DailyBtn_1.png")]),
        node("Layout", rect((0, 0), (600, 90)), [
            {"type": "HorizontalLayoutGroup", "spacing": 10, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False}], [
            node("Theme_Text", rect(size=(400, 80)), [text("Theme", 40, align="MiddleLeft")])]),
        label("Ppercentage_Text", "0%", (300, 0), (160, 80), 40, align="MiddleRight")])
    return node("OptionBtn_%d" % k, rect((0, y), (800, 120)), children=[
        node("Button", fill(), children=[
            node("BtnPress", fill(), [image("@accept", raycast=True, radius=50), {"type": "Button", "targetGraphic": ""}],
                 [label("Text (TMP)", "Theme %d" % (k + 1), (0, 0), (760, 100), 44, "@onAccent")])]),
        slider])


def theme_word():
    rows = ["Row%d" % i for i in range(4)]
    return node("OutLayout", rect((0, 420), (900, 300)), children=[
        node("LayoutV", fill(), [{"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
                                  "childControlWidth": False, "childControlHeight": False},
                                 {"type": "ThemeWord", "horLayoutList": rows}],
             [node(r, rect(size=(900, 64)), [{"type": "HorizontalLayoutGroup", "spacing": 12,
                                              "childAlignment": "MiddleCenter", "childControlWidth": False,
                                              "childControlHeight": False}], active=False) for r in rows])])


def complete_dialog():
    opts = node("Option", rect((0, -40), (900, 600)), children=[
        node("OptionBtn", fill(), children=[option(k, 170 - 150 * k) for k in range(3)] + [
            label("Text_Votes", "", (0, -270), (600, 60), 36, "@inkSoft")]),
        label("Loading", "Loading...", (0, 0), (600, 80), 44, "@inkSoft", active=False),
        button("RetryBtn", "Retry", (0, 0), (300, 110), active=False)])
    layout = node("Layout", fill(), children=[
        label("Text_Title", "PLAYER POLL", (0, 640), (800, 100), 60),
        theme_word(), opts,
        button("OKBtn", "OK", (0, -620), (320, 120))])
    return window("DailyCompleteDialog", (960, 1500), [layout])


def failed_dialog():
    return window("DailyFailedDialog", (860, 600), [
        label("Title", "Oops!", (0, 180), (760, 100), 60),
        label("Text", "This day's puzzle could not be loaded. Please try again later.", (0, 20), (760, 200), 40,
              "@inkSoft"),
        button("OKBtn", "OK", (0, -200), (320, 120))])


def answer_item():
    return node("ThemeAnswerItem", rect(size=(200, 60)), [
        {"type": "LayoutElement", "preferredWidth": 200, "preferredHeight": 60},
        {"type": "ThemeAnswerItem", "answerText": "Text"}], [
        node("Bg", fill(), [image("@inkSoft", radius=20)]),
        label("Text", "", (0, 0), (190, 56), 34, "@onAccent")])


def result_dialog():
    opts = node("Option", rect((0, -40), (900, 700)), children=[
        label("Text_Title", "Guess the theme!", (0, 300), (800, 90), 52),
        label("Text_Connect", "Which theme did you find?", (0, 230), (800, 60), 36, "@inkSoft"),
        label("Text_Votes", "", (0, -290), (600, 60), 36, "@inkSoft"),
        node("OptionBtn", rect((0, 0), (900, 500)), children=[option(k, 150 - 150 * k) for k in range(3)])])
    layout = node("Layout", fill(), children=[
        theme_word(), opts,
        node("BtnOpen", rect((380, 640), (110, 110)), [image("@warm", raycast=True, circle=True),
                                                       {"type": "Button", "targetGraphic": ""}],
             [label("Label", "?", (0, 0), (100, 100), 56, "@onAccent")]),
        node("Play", rect((0, -620), (420, 130)), active=False, children=[
            button("BtnPlay", "Play On", (0, 0), (420, 130))])])
    return window("DailyResultDialog", (960, 1500), [layout])


def daily_word():
    return node("DailyWord", rect(size=(240, 70)), children=[
        node("Content", fill(), [image("@inkSoft", radius=24)], [label("Text (TMP)", "", (0, 0), (230, 64), 36,
                                                                     "@onAccent")])])


def about_streak():
    return window("AboutStreakDialog", (860, 800), [
        label("Title", "Daily Streak", (0, 300), (760, 100), 60),
        label("Text", "Win a daily puzzle every day to grow your streak. Miss a day and it starts again.",
              (0, 130), (760, 200), 38, "@inkSoft"),
        node("YourStreak", rect((0, -60), (600, 120)), children=[
            label("Text_Your", "Best streak", (-120, 0), (340, 100), 40),
            label("Text_Your_Num", "0", (180, 0), (200, 100), 60, "@warm")]),
        button("OKBtn", "OK", (0, -300), (320, 120))])


def word_panel():
    scroll = node("Scroll View", rect((0, 0), (900, 1060)), [image("#00000000", raycast=True),
                                                           {"type": "ScrollRect", "content": "Viewport/Content",
                                                            "viewport": "Viewport", "horizontal": False}], [
        node("Viewport", fill(), [{"type": "RectMask2D"}], [
            node("Content", {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "anchoredPosition": [0, 0],
                             "sizeDelta": [0, 0]},
                 [{"type": "VerticalLayoutGroup", "childAlignment": "UpperCenter", "childControlWidth": False,
                   "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False},
                  {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}])])])
    panel = window("ThemedPuzzleWordPanel", (960, 1400), [
        node("Img_Bg", rect((0, 600), (800, 110)), [image("@warm", radius=40)], [
            label("Text_Title_1", "", (0, 0), (760, 100), 56, "@onAccent")]),
        scroll,
        button("OKBtn", "OK", (0, -600), (320, 120))])
    # Shown by OK until the window has gone, so no second tap reaches the list.
    panel["children"].append(node("block", fill(), [image("#00000001", raycast=True)], active=False))
    return panel


def clue_item():
    return node("ClueItem", rect(size=(900, 120)), [
        {"type": "LayoutElement", "preferredWidth": 900, "preferredHeight": 120},
        {"type": "ThemedPuzzleClueItem", "clueText": "Text_Clue", "answerText": "Text_Answer", "bg": "Bg"}], [
        node("Bg", fill(), [image("#F1EDE4", radius=16)], active=False),
        node("Text_Clue", {"anchorMin": [0, 0.5], "anchorMax": [0, 0.5], "pivot": [0, 0.5], "anchoredPosition": [20, 0],
                           "sizeDelta": [560, 110]}, [text("", 34, bold=False, align="MiddleLeft")]),
        node("Text_Answer", {"anchorMin": [1, 0.5], "anchorMax": [1, 0.5], "pivot": [1, 0.5],
                             "anchoredPosition": [-20, 0], "sizeDelta": [300, 110]},
             [text("", 36, color="@warm", align="MiddleRight")])])


def outputs():
    return {
        "Daily/DailyDayItem.view.json": day_cell(),
        "Daily/DailyDayItem.controller.json": day_controller(),
        "Daily/DailyMedal.controller.json": medal_controller(),
        "Daily/DailyBox.controller.json": box_controller(),
        "Daily/DailyChallengeDialog.view.json": calendar(),
        "Daily/DailyStarFly.view.json": star_fly(),
        "Daily/DailyCompleteDialog.view.json": complete_dialog(),
        "Daily/DailyFailedDialog.view.json": failed_dialog(),
        "Daily/DailyResultDialog.view.json": result_dialog(),
        "Daily/DailyWord.view.json": daily_word(),
        "ThemedPuzzle/ThemeAnswerItem.view.json": answer_item(),
        "Basic/AboutStreakDialog.view.json": about_streak(),
        "ThemedPuzzle/ThemedPuzzleWordPanel.view.json": word_panel(),
        "ThemedPuzzle/ClueItem.view.json": clue_item(),
    }


if __name__ == "__main__":
    main(outputs().items())
