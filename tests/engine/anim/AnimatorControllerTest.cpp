/*
 * Tests the animator state machine on its own, with no scene objects. AnimatorController::FromJson
 * turns JSON into states, transitions and bool parameters, or returns null with a reason.
 * AnimatorPlayback runs on such a controller and holds what changes: the current state, its time,
 * the pending triggers and the parameter values. Setting a trigger or a bool moves nothing by
 * itself; the next Update takes the transition, and Update(0) does so without advancing time.
 */
#include <gtest/gtest.h>

#include "engine/anim/AnimatorController.h"

using namespace Engine;

namespace {

// From "*" a transition can start in whatever state is current. The one from show to shown has
// neither trigger nor exitTime, so it is taken when show has played its full 0.5 s. spin can be
// reached by trigger from shown only, which lets a test set that trigger elsewhere and see it
// wait.
const char* WindowController = R"({
  "defaultState": "idle",
  "states": [
    {"name": "idle"},
    {"name": "show", "length": 0.5, "tracks": [
      {"property": "scale", "ease": "OutBack", "keys": [[0, 0.5], [0.5, 1]]},
      {"path": "Content", "property": "alpha", "keys": [[0, 0], [0.25, 1]]}]},
    {"name": "shown"},
    {"name": "hide", "length": 0.25, "tracks": [
      {"property": "anchoredPosition", "keys": [[0, [0, 0]], [0.25, [0, -400]]]}]},
    {"name": "spin", "length": 1, "loop": true}
  ],
  "transitions": [
    {"from": "*", "trigger": "show", "to": "show"},
    {"from": "*", "trigger": "hide", "to": "hide", "canTransitionToSelf": false},
    {"from": "show", "to": "shown"},
    {"from": "shown", "trigger": "spin", "to": "spin"}
  ]
})";

// Uses EXPECT_TRUE because the fatal ASSERT macros cannot be used in a function that returns a
// value. A refused controller is therefore reported with its error and still returned as null.
std::shared_ptr<AnimatorController> Load(const char* text) {
    std::string error;
    auto c = AnimatorController::FromJson("Anim/Window.controller.json", Json::parse(text), error);
    EXPECT_TRUE(c) << error;
    return c;
}

}  // namespace

TEST(AnimatorController, TriggersMoveBetweenStatesAndStateLengthsAreKept) {
    AnimatorPlayback p(Load(WindowController));
    ASSERT_TRUE(p.Current());
    EXPECT_EQ(p.Current()->name, "idle");
    p.SetTrigger("show");
    p.Update(0);  // a pending trigger applies at once
    EXPECT_EQ(p.Current()->name, "show");
    EXPECT_FLOAT_EQ(p.Current()->length, 0.5f);
    EXPECT_FALSE(p.IsTriggerSet("show")) << "taking a transition consumes its trigger";
    // 0.25 s into a state of 0.5 s gives a normalized time of 0.5.
    p.Update(0.25);
    EXPECT_FLOAT_EQ(p.NormalizedTime(), 0.5f);
    // 0.25 + 0.25 is exactly 0.5 in binary floating point, so rounding cannot leave the state just
    // short of its end.
    p.Update(0.25);
    EXPECT_EQ(p.Current()->name, "shown") << "exit time 1 leaves at the state's end";
    p.SetTrigger("hide");
    p.Update(0);
    EXPECT_EQ(p.Current()->name, "hide");
    EXPECT_FLOAT_EQ(p.Current()->length, 0.25f);
    // Not to itself: the trigger waits.
    p.SetTrigger("hide");
    p.Update(0.1);
    EXPECT_EQ(p.Current()->name, "hide");
    EXPECT_TRUE(p.IsTriggerSet("hide"));
    p.ResetTrigger("hide");
    EXPECT_FALSE(p.IsTriggerSet("hide"));
    // A trigger with no transition from here stays set, harmlessly.
    p.SetTrigger("spin");
    // hide has now run for 0.1 + 1 = 1.1 s of its 0.25 s length, a normalized time of about 4.4.
    // It has no transition that leaves at its end, so the state stays current.
    p.Update(1);
    EXPECT_EQ(p.Current()->name, "hide");
    EXPECT_GT(p.NormalizedTime(), 1.f) << "a finished state's time runs on";
}

TEST(AnimatorController, PlayJumpsToAStateAndTracksSampleTheirKeys) {
    auto c = Load(WindowController);
    AnimatorPlayback p(c);
    EXPECT_FALSE(p.Play("missing"));
    // The second argument is a normalized time: 0.5 of the 0.25 s state puts the playback at 0.125
    // s.
    EXPECT_TRUE(p.Play("hide", 0.5f));
    EXPECT_DOUBLE_EQ(p.Time(), 0.125);
    const auto& hide = *p.Current();
    ASSERT_EQ(hide.tracks.size(), 1u);
    // 0.125 s lies halfway between the keys at 0 and 0.25, so y is halfway from 0 to -400.
    auto k = hide.tracks[0].Sample(float(p.Time()));
    EXPECT_FLOAT_EQ(k.value[1], -200.f);
    // Past the last key the track holds that key's value instead of extrapolating.
    EXPECT_FLOAT_EQ(hide.tracks[0].Sample(5).value[1], -400.f);
    // FindState gives an index into States(), not the state itself.
    const auto& show = c->States()[size_t(c->FindState("show"))];
    EXPECT_FLOAT_EQ(show.tracks[0].Sample(0).value[0], 0.5f);
    // 0.4 s is 80% of the way to the last key, where OutBack has already passed the end value 1
    // and has yet to settle back on it.
    EXPECT_GT(show.tracks[0].Sample(0.4f).value[0], 1.f) << "the track's ease overshoots";
    EXPECT_FLOAT_EQ(show.tracks[1].Sample(0.125f).value[0], 0.5f);
    EXPECT_EQ(show.tracks[1].path, "Content");
}

// Each case breaks one rule of the format. Only a fragment of the message is compared, so the
// wording around it may change without breaking the test.
TEST(AnimatorController, MalformedControllersAreRefusedWithAReason) {
    struct Case {
        const char* json;
        const char* fragment;
    };
    const Case cases[] = {
        {R"({"states": []})", "non-empty"},
        {R"({"states": [{"name": "a"}, {"name": "a"}]})", "twice"},
        {R"({"states": [{"name": "a"}], "defaultState": "b"})", "default state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "trigger": "t", "to": "b"}]})", "unknown state"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "*", "to": "a"}]})", "needs a trigger"},
        {R"({"states": [{"name": "a"}], "parameters": [{"name": "ON", "type": "float"}]})", "\"bool\""},
        {R"({"states": [{"name": "a"}], "parameters": [{"name": "ON", "type": "bool"}, {"name": "ON", "type": "bool"}]})",
         "twice"},
        {R"({"states": [{"name": "a"}], "transitions": [{"from": "a", "to": "a", "conditions": {"OFF": true}}]})",
         "declared bool parameter"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "rotation", "keys": [[0, 1]]}]}]})", "unknown track property"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "alpha", "keys": [[0, [1, 2]]]}]}]})", "[time, value]"},
        {R"({"states": [{"name": "a", "tracks": [{"property": "scale", "ease": "Wobble", "keys": [[0, 1]]}]}]})", "unknown ease"},
    };
    for (auto& c : cases) {
        // All cases fail on the same two lines below, so the trace is what tells them apart.
        SCOPED_TRACE(c.json);
        std::string error;
        EXPECT_FALSE(AnimatorController::FromJson("x", Json::parse(c.json), error));
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

TEST(AnimatorController, BoolParametersGateTheTransitionsThatTestThem) {
    // A switch: its first state follows "ON"; the triggers animate between the two looks.
    AnimatorPlayback p(Load(R"({
      "defaultState": "Init",
      "parameters": [{"name": "ON", "type": "bool", "default": false}],
      "states": [{"name": "Init"}, {"name": "On"}, {"name": "Off"}, {"name": "OnToOff", "length": 0.2}],
      "transitions": [
        {"from": "Init", "to": "On", "conditions": {"ON": true}},
        {"from": "Init", "to": "Off", "conditions": {"ON": false}},
        {"from": "On", "trigger": "OnToOff", "to": "OnToOff"},
        {"from": "OnToOff", "to": "Off", "exitTime": 1},
        {"from": "*", "trigger": "reset", "to": "Init", "conditions": {"ON": true}}
      ]})"));
    EXPECT_FALSE(p.GetBool("ON")) << "the declared default";
    EXPECT_TRUE(p.SetBool("ON", true));
    EXPECT_FALSE(p.SetBool("Nope", true)) << "an undeclared parameter is refused";
    // The two ways out of Init test opposite values of ON, so exactly one of them holds at a time.
    p.Update(0);
    EXPECT_EQ(p.Current()->name, "On") << "a condition-only transition is taken as soon as it holds";
    p.SetTrigger("OnToOff");
    p.Update(0);
    EXPECT_EQ(p.Current()->name, "OnToOff");
    // exitTime 1 asks for the whole length, so all 0.2 s must pass before Off is entered.
    p.Update(0.2);
    EXPECT_EQ(p.Current()->name, "Off");
    EXPECT_TRUE(p.GetBool("ON")) << "a parameter keeps its value until set again";

    // A trigger with a condition waits for both.
    p.SetBool("ON", false);
    p.SetTrigger("reset");
    // The trigger is set but ON is false, so reset must neither fire nor be consumed.
    p.Update(0.1);
    EXPECT_EQ(p.Current()->name, "Off");
    p.SetBool("ON", true);
    // The trigger from before is still pending, so turning ON true is enough. The way from Init to
    // On holds now too, yet this Update stops in Init: one call takes one transition here.
    p.Update(0);
    EXPECT_EQ(p.Current()->name, "Init");

    // The same switch, with ON declared without a default and never set.
    AnimatorPlayback off(Load(R"({
      "defaultState": "Init", "parameters": [{"name": "ON", "type": "bool"}],
      "states": [{"name": "Init"}, {"name": "On"}, {"name": "Off"}],
      "transitions": [{"from": "Init", "to": "On", "conditions": {"ON": true}},
                      {"from": "Init", "to": "Off", "conditions": {"ON": false}}]})"));
    off.Update(0);
    EXPECT_EQ(off.Current()->name, "Off") << "a parameter declared without a default starts false";
}
