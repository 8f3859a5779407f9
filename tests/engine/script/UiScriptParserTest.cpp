// The UI script parser: what each command line becomes, and bad lines named by
// their number with what is wrong.

#include <gtest/gtest.h>

#include "engine/platform/script/UiScript.h"

using namespace frond;

namespace {

// Feeds script text to parseUiScript and compares the commands or errors it returns; no script is
// run here. A good script becomes a list of commands that share one set of fields, so the same
// field holds typed text, a timeline name or a file path depending on the command. A bad line
// gives an error with its line number, and parsing goes on with the next line, so one pass reports
// them all. Line numbers count blank and comment lines too.
TEST(UiScriptParser, ReadsEveryCommandWithItsArguments) {
    const char* text =
        "# a comment line\n"
        "\n"
        "tap startButton\n"
        "tap mainLayer/dicePublicCCB/diceSprite   # tap through nested layouts\n"
        "drag slider 120 -4.5\n"
        "drag slider +10 0 0.5\n"
        "type nameBox \"Ann \\\"A\\\" \\\\ B\\n\"\n"
        "wait 1.25\n"
        "wait-timeline dialog TlDialogIn\n"
        "wait-timeline dialog TlDialogIn 3\n"
        "wait-visible \"winDialog\" 8\n"
        "wait-hidden winDialog\n"
        "expect-text scoreLabel \"500 # not a comment\"\n"
        "expect-visible okButton\n"
        "expect-hidden okButton\n"
        "screenshot out/menu.png\n"
        "log \"\"\n";
    const ScriptParseResult result = parseUiScript(text, "all.txt");
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    ASSERT_TRUE(result.ok()) << result.errors.front().line << ": " << result.errors.front().message;
    const std::vector<ScriptCommand>& c = result.script.commands;
    // The text has 17 lines; the comment and the blank line leave no command behind.
    ASSERT_EQ(c.size(), 15u);

    EXPECT_EQ(c[0].op, ScriptOp::Tap);
    EXPECT_EQ(c[0].line, 3);
    EXPECT_EQ(c[0].target, "startButton");
    EXPECT_EQ(c[1].target, "mainLayer/dicePublicCCB/diceSprite");
    EXPECT_EQ(c[2].op, ScriptOp::Drag);
    EXPECT_FLOAT_EQ(c[2].dx, 120);
    EXPECT_FLOAT_EQ(c[2].dy, -4.5f);
    // Seconds left out are stored as -1. A script cannot write that itself, since negative seconds
    // are refused, so the value is free to mean that none was given.
    EXPECT_FLOAT_EQ(c[2].seconds, -1);  // the runner's default
    EXPECT_FLOAT_EQ(c[3].dx, 10);
    EXPECT_FLOAT_EQ(c[3].seconds, 0.5f);
    EXPECT_EQ(c[4].op, ScriptOp::Type);
    EXPECT_EQ(c[4].text, "Ann \"A\" \\ B\n");
    EXPECT_EQ(c[5].op, ScriptOp::Wait);
    EXPECT_FLOAT_EQ(c[5].seconds, 1.25f);
    EXPECT_EQ(c[6].op, ScriptOp::WaitTimeline);
    EXPECT_EQ(c[6].target, "dialog");
    EXPECT_EQ(c[6].text, "TlDialogIn");
    EXPECT_FLOAT_EQ(c[6].seconds, -1);
    EXPECT_FLOAT_EQ(c[7].seconds, 3);
    EXPECT_EQ(c[8].op, ScriptOp::WaitVisible);
    EXPECT_EQ(c[8].target, "winDialog");
    EXPECT_FLOAT_EQ(c[8].seconds, 8);
    EXPECT_EQ(c[9].op, ScriptOp::WaitHidden);
    EXPECT_EQ(c[10].op, ScriptOp::ExpectText);
    // A # inside quotes is text, while the one after the second tap starts a comment and leaves
    // that command's target untouched.
    EXPECT_EQ(c[10].text, "500 # not a comment");
    EXPECT_EQ(c[11].op, ScriptOp::ExpectVisible);
    EXPECT_EQ(c[12].op, ScriptOp::ExpectHidden);
    EXPECT_EQ(c[13].op, ScriptOp::Screenshot);
    EXPECT_EQ(c[13].text, "out/menu.png");
    EXPECT_EQ(c[14].op, ScriptOp::Log);
    // An empty text is accepted for log, unlike the empty path that screenshot refuses.
    EXPECT_EQ(c[14].text, "");
    EXPECT_EQ(c[14].line, 17);
}

TEST(UiScriptParser, AcceptsWindowsLineEndsAndNoFinalLineBreak) {
    // The carriage return must not end up in an argument: "1\r" would not be a number. The last
    // command has no line break after it and still has to be taken.
    const ScriptParseResult result = parseUiScript("tap a\r\nwait 1\r\nlog \"x\"", "crlf.txt");
    ASSERT_TRUE(result.ok());
    ASSERT_EQ(result.script.commands.size(), 3u);
    EXPECT_EQ(result.script.commands[1].line, 2);
    EXPECT_EQ(result.script.commands[2].text, "x");
}

// One faulty line and a piece of the message it must cause. Only a piece is compared, so the rest
// of the wording may change.
struct BadLine {
    const char* line;
    const char* expected;  // part of the error message
};

class UiScriptParserErrors : public testing::TestWithParam<BadLine> {};

TEST_P(UiScriptParserErrors, NameTheLineAndTheProblem) {
    // Two good lines first, so the bad one is line 3.
    const std::string text = std::string("log \"start\"\nwait 0\n") + GetParam().line + "\nlog \"end\"\n";
    const ScriptParseResult result = parseUiScript(text, "bad.txt");
    // Exactly one error: the good line after the bad one must not be dragged into it, which an
    // unclosed quote could do if it ran on past its line.
    ASSERT_EQ(result.errors.size(), 1u);
    EXPECT_EQ(result.errors[0].line, 3);
    EXPECT_NE(result.errors[0].message.find(GetParam().expected), std::string::npos) << result.errors[0].message;
}

// Some rows differ from a valid line in one point only. Seconds may not be negative though the
// distances of a drag may, and a command word in quotes is not accepted. "nan" has a row because
// C's number functions read it as a number, and it would slip past a plain test for less than 0.
INSTANTIATE_TEST_SUITE_P(
    Lines, UiScriptParserErrors,
    testing::Values(BadLine{"tapp startButton", "unknown command \"tapp\""},
                    BadLine{"\"tap\" startButton", "unknown command \"tap\""},
                    BadLine{"tap", "tap takes 1 argument, got 0"},
                    BadLine{"tap a b", "tap takes 1 argument, got 2"},
                    BadLine{"drag a 10", "drag takes 3 or 4 arguments, got 2"},
                    BadLine{"drag a ten 0", "\"ten\" is not a number"},
                    BadLine{"drag a 1 2 -1", "\"-1\" is not a number of seconds of 0 or more"},
                    BadLine{"wait soon", "\"soon\" is not a number of seconds"},
                    BadLine{"wait nan", "\"nan\" is not a number of seconds"},
                    BadLine{"wait-visible a 5 6", "wait-visible takes 1 or 2 arguments, got 3"},
                    BadLine{"expect-text label 500", "the text must be in double quotes"},
                    BadLine{"expect-text label \"500", "text without its closing \""},
                    BadLine{"log \"a\\tb\"", "unknown escape \\t"},
                    BadLine{"log \"a\"b", "a space must follow the closing \""},
                    BadLine{"tap a\"b", "a \" inside a word"},
                    BadLine{"tap layer//button", "bad target \"layer//button\""},
                    BadLine{"tap /button", "bad target \"/button\""},
                    BadLine{"tap \"\"", "bad target \"\""},
                    BadLine{"screenshot \"\"", "screenshot: empty argument"}),
    [](const testing::TestParamInfo<BadLine>& param) { return "Case" + std::to_string(param.index); });

TEST(UiScriptParser, ReportsEveryBadLineAndRunsNothing) {
    const ScriptParseResult result = parseUiScript("tap a\nwait x\ntap b\nfly away\n", "two.txt");
    ASSERT_EQ(result.errors.size(), 2u);
    EXPECT_EQ(result.errors[0].line, 2);
    EXPECT_EQ(result.errors[1].line, 4);
    EXPECT_FALSE(result.ok());
}

}  // namespace
