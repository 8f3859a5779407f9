/*
 * Turns script text into a list of commands, or into one error for each bad line. Each line is
 * split into tokens, its first word is matched against a table of command shapes, and
 * readArguments checks the remaining tokens against that shape while filling the command. The same
 * table supplies the usage texts, the list of known commands and the names scriptOpName returns,
 * so a command's syntax is described in one place. A bad line doesn't stop the parse, so one pass
 * reports them all.
 */
#include "engine/platform/script/UiScript.h"

#include <charconv>
#include <cmath>

#include "engine/base/NumberChars.h"

namespace frond {

namespace {

struct Token {
    std::string text;
    bool quoted = false;
};

// What an argument of a command must look like.
enum class Arg {
    Target,   // a node name or path, bare or quoted
    Text,     // quoted text
    Word,     // bare or quoted (timeline names, file paths)
    Number,   // any finite number
    Seconds,  // a finite number of 0 or more
};

// The syntax of one command. Arguments are matched by position: first the required kinds in order,
// then at most one trailing number of seconds.
struct CommandShape {
    const char* name;
    ScriptOp op;
    std::vector<Arg> required;
    bool optionalSeconds;  // a last, optional SECONDS argument
    const char* usage;
};

// Searched by name when parsing and by op when naming a command, so a new op needs a row here or
// scriptOpName answers "?". The row order is also the order of the command list in the
// unknown-command message.
const std::vector<CommandShape>& commandShapes() {
    static const std::vector<CommandShape> shapes = {
        {"tap", ScriptOp::Tap, {Arg::Target}, false, "tap TARGET"},
        {"drag", ScriptOp::Drag, {Arg::Target, Arg::Number, Arg::Number}, true, "drag TARGET DX DY [SECONDS]"},
        {"type", ScriptOp::Type, {Arg::Target, Arg::Text}, false, "type TARGET \"text\""},
        {"wait", ScriptOp::Wait, {Arg::Seconds}, false, "wait SECONDS"},
        {"wait-timeline", ScriptOp::WaitTimeline, {Arg::Target, Arg::Word}, true, "wait-timeline TARGET TIMELINE [TIMEOUT]"},
        {"wait-visible", ScriptOp::WaitVisible, {Arg::Target}, true, "wait-visible TARGET [TIMEOUT]"},
        {"wait-hidden", ScriptOp::WaitHidden, {Arg::Target}, true, "wait-hidden TARGET [TIMEOUT]"},
        {"expect-text", ScriptOp::ExpectText, {Arg::Target, Arg::Text}, false, "expect-text TARGET \"text\""},
        {"expect-visible", ScriptOp::ExpectVisible, {Arg::Target}, false, "expect-visible TARGET"},
        {"expect-hidden", ScriptOp::ExpectHidden, {Arg::Target}, false, "expect-hidden TARGET"},
        {"screenshot", ScriptOp::Screenshot, {Arg::Word}, false, "screenshot PATH"},
        {"log", ScriptOp::Log, {Arg::Text}, false, "log \"message\""},
        {"key", ScriptOp::Key, {Arg::Word}, false, "key NAME"},
    };
    return shapes;
}

// Splits one line into tokens; false with `error` on a bad quote or escape.
bool tokenize(std::string_view line, std::vector<Token>& tokens, std::string& error) {
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        // Carriage return counts as a blank, so files with CRLF line ends parse the same way.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
            continue;
        }
        // Reached only where a token would start, so seat#2 stays one word while "tap seat #2" has
        // a comment after seat.
        if (c == '#') return true;  // a comment runs to the end of the line
        Token token;
        if (c == '"') {
            token.quoted = true;
            ++i;
            bool closed = false;
            while (i < line.size()) {
                const char q = line[i++];
                if (q == '"') {
                    closed = true;
                    break;
                }
                if (q != '\\') {
                    token.text += q;
                    continue;
                }
                // A backslash as the last character leaves the text unclosed, so the line is
                // reported for its missing closing quote.
                if (i >= line.size()) break;
                const char escaped = line[i++];
                if (escaped == '"' || escaped == '\\') {
                    token.text += escaped;
                } else if (escaped == 'n') {
                    token.text += '\n';
                } else {
                    error = std::string("unknown escape \\") + escaped + " in text (use \\\" \\\\ or \\n)";
                    return false;
                }
            }
            if (!closed) {
                error = "text without its closing \"";
                return false;
            }
            // Without this check "ab"cd would silently become two arguments. A comment also needs
            // a space after the closing quote.
            if (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                error = "a space must follow the closing \" of a text";
                return false;
            }
        } else {
            while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') {
                if (line[i] == '"') {
                    error = "a \" inside a word (put the whole text in quotes)";
                    return false;
                }
                token.text += line[i++];
            }
        }
        // A pair of quotes with nothing between them still makes a token, so it counts as an
        // argument.
        tokens.push_back(std::move(token));
    }
    return true;
}

// Accepts the text only if all of it is one finite number: 2.5 and +2.5 pass, while 2s fails
// because ptr stops before the end. Infinities and NaN are refused, since they would break the
// deadlines and touch positions computed from these values.
bool parseNumber(const std::string& text, float& out) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // from_chars takes no plus sign
    auto [ptr, ec] = charsToNumber(begin, end, out);
    return ec == std::errc() && ptr == end && std::isfinite(out);
}

// Refuses empty names within a path, as in a//b or /a. The node lookup would otherwise search for
// a node whose name is empty.
bool validTarget(const std::string& target) {
    if (target.empty() || target.front() == '/' || target.back() == '/') return false;
    return target.find("//") == std::string::npos;
}

// Fills `command` from the arguments; "" or the problem.
std::string readArguments(const CommandShape& shape, const std::vector<Token>& tokens, ScriptCommand& command) {
    // The command word is tokens[0], so the caller must pass at least one token.
    const std::size_t given = tokens.size() - 1;
    const std::size_t least = shape.required.size();
    // For drag, least is 3 and most is 4, so "drag knob 10" is refused with "drag takes 3 or 4
    // arguments, got 2".
    const std::size_t most = least + (shape.optionalSeconds ? 1 : 0);
    if (given < least || given > most) {
        return std::string(shape.name) + " takes " +
               (least == most ? std::to_string(least) : std::to_string(least) + " or " + std::to_string(most)) +
               " argument" + (most == 1 ? "" : "s") + ", got " + std::to_string(given) + " (usage: " + shape.usage + ")";
    }
    // Sends the first number to dx and the second to dy: "drag knob 30 -10" gives dx 30 and dy
    // -10.
    int numbers = 0;
    for (std::size_t a = 0; a < given; ++a) {
        const Token& token = tokens[a + 1];
        // Whatever lies past the required arguments can only be the optional seconds, because the
        // count was checked above. When it is absent, command.seconds keeps its -1.
        const Arg kind = a < least ? shape.required[a] : Arg::Seconds;
        switch (kind) {
            case Arg::Target:
                if (!validTarget(token.text)) {
                    return "bad target \"" + token.text + "\" (a name, or names joined by /)";
                }
                command.target = token.text;
                break;
            case Arg::Text:
                // Quotes are required even for a single word, and the text between them may be
                // empty, unlike a Word argument.
                if (!token.quoted) return std::string(shape.name) + ": the text must be in double quotes (usage: " + shape.usage + ")";
                command.text = token.text;
                break;
            case Arg::Word:
                if (token.text.empty()) return std::string(shape.name) + ": empty argument (usage: " + shape.usage + ")";
                command.text = token.text;
                break;
            case Arg::Number: {
                float value = 0;
                if (token.quoted || !parseNumber(token.text, value)) {
                    return std::string(shape.name) + ": \"" + token.text + "\" is not a number (usage: " + shape.usage + ")";
                }
                (numbers++ == 0 ? command.dx : command.dy) = value;
                break;
            }
            case Arg::Seconds: {
                float value = 0;
                if (token.quoted || !parseNumber(token.text, value) || value < 0) {
                    return std::string(shape.name) + ": \"" + token.text +
                           "\" is not a number of seconds of 0 or more (usage: " + shape.usage + ")";
                }
                command.seconds = value;
                break;
            }
        }
    }
    return "";
}

}  // namespace

// The match is exact and case-sensitive.
bool isScriptKeyName(std::string_view name) {
    for (const char* known : kScriptKeyNames) {
        if (name == known) return true;
    }
    return false;
}

const char* scriptOpName(ScriptOp op) {
    for (const CommandShape& shape : commandShapes()) {
        if (shape.op == op) return shape.name;
    }
    return "?";
}

ScriptParseResult parseUiScript(std::string_view text, const std::string& sourceName) {
    ScriptParseResult result;
    result.script.source = sourceName;
    int lineNumber = 0;
    std::size_t start = 0;
    while (start <= text.size()) {
        // On the last line find returns npos, which min turns into the text's size. For "a\nb" the
        // lines end at 1 and 3, then start becomes 4 and the loop stops.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        // Text that ends in a newline leaves an empty piece after it, which is no line of the
        // script.
        if (end == text.size() && line.empty()) break;

        std::vector<Token> tokens;
        std::string error;
        if (!tokenize(line, tokens, error)) {
            result.errors.push_back({lineNumber, error});
            continue;
        }
        if (tokens.empty()) continue;
        const CommandShape* shape = nullptr;
        // A quoted first word is never taken as a command, so "tap" in quotes is reported as
        // unknown.
        if (!tokens.front().quoted) {
            for (const CommandShape& candidate : commandShapes()) {
                if (tokens.front().text == candidate.name) shape = &candidate;
            }
        }
        if (!shape) {
            std::string known;
            for (const CommandShape& candidate : commandShapes()) known += (known.empty() ? "" : ", ") + std::string(candidate.name);
            result.errors.push_back({lineNumber, "unknown command \"" + tokens.front().text + "\" (commands: " + known + ")"});
            continue;
        }
        ScriptCommand command;
        command.op = shape->op;
        command.line = lineNumber;
        error = readArguments(*shape, tokens, command);
        // The argument check lets any non-empty word through as a key name, so a misspelt key has
        // to be caught here, before the script runs.
        if (error.empty() && command.op == ScriptOp::Key && !isScriptKeyName(command.text)) {
            std::string names;
            for (const char* name : kScriptKeyNames) names += (names.empty() ? "" : ", ") + std::string(name);
            error = "key: unknown key \"" + command.text + "\" (keys: " + names + ")";
        }
        if (!error.empty()) {
            result.errors.push_back({lineNumber, error});
            continue;
        }
        // Good lines are kept even when others failed, so a non-empty command list doesn't mean
        // the script is valid; ok() does.
        result.script.commands.push_back(std::move(command));
    }
    return result;
}

}  // namespace frond
