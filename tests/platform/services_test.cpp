/*
 * Checks scripted dialogs that replace message and input boxes: a call takes the next queued
 * answer while there is one, then falls back to a default, and both kinds of call are recorded in
 * order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/Services.h"

using namespace tarvel;

TEST(ScriptedDialogs, AnswersFromTheScriptThenByDefaultAndRecordsEverything) {
  ScriptedDialogs d;
  d.answers = {MsgAnswer::No};
  d.inputs = {std::string("12.5"), std::nullopt};
  EXPECT_EQ(d.Message("Do you want to save to default.tvl?", "Tarvel", MsgButtons::YesNoCancel,
                      MsgIcon::Question),
            MsgAnswer::No);
  // The one scripted answer is used up, so the button set decides: Ok where there is no Yes,
  // Cancel for both Yes/No sets, even YesNo, which offers no Cancel.
  EXPECT_EQ(d.Message("a", "t", MsgButtons::Ok, MsgIcon::None), MsgAnswer::Ok);
  EXPECT_EQ(d.Message("b", "t", MsgButtons::OkCancel, MsgIcon::None), MsgAnswer::Ok);
  EXPECT_EQ(d.Message("c", "t", MsgButtons::YesNoCancel, MsgIcon::None), MsgAnswer::Cancel);
  EXPECT_EQ(d.Message("d", "t", MsgButtons::YesNo, MsgIcon::None), MsgAnswer::Cancel);
  EXPECT_EQ(d.Input("Enter a new X value:", "New Bulkhead Width", "3.00"), std::optional<std::string>("12.5"));
  // The queued nullopt is handed out as a cancelled box; the next call finds the queue empty and
  // returns its own default text.
  EXPECT_EQ(d.Input("p", "t", "x"), std::nullopt);
  EXPECT_EQ(d.Input("p", "t", "7.25"), std::optional<std::string>("7.25"));
  d.Beep();
  ASSERT_EQ(d.messages.size(), 5u);
  EXPECT_EQ(d.messages[0].text, "Do you want to save to default.tvl?");
  EXPECT_EQ(d.messages[0].title, "Tarvel");
  EXPECT_EQ(d.messages[0].buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(d.messages[0].icon, MsgIcon::Question);
  ASSERT_EQ(d.prompts.size(), 3u);
  EXPECT_EQ(d.prompts[0].prompt, "Enter a new X value:");
  EXPECT_EQ(d.prompts[0].title, "New Bulkhead Width");
  EXPECT_EQ(d.prompts[0].defaultText, "3.00");
  EXPECT_EQ(d.beeps, 1);
}
