/*
 * Translates script text into a list of checked commands without running any. Each line loses its
 * comment, is split into words and is matched to a Shape, which says how to read its text and
 * numbers; CheckValues then tests the values. The first bad line stops parsing and yields its
 * number and reason with no commands.
 */
#include "engine/host/Script.h"

#include <cmath>
#include <map>
#include <sstream>

namespace engine {
namespace {

using Kind = ScriptCommand::Kind;

// Argument shape of each command: how many numbers, and whether a text or flag follows.
struct Shape {
  // Field order matters, because the rows of the table below fill these by position.
  Kind kind;
  int numbers;          // numbers required
  int optionalNumbers;  // numbers that may follow the required ones (after the text for wait-scene)
  bool text;            // one word of text (name or path)
  const char* usage;
  bool restOfLine = false;  // the text is the rest of the line (names and paths may hold spaces)
};

// A new command needs a row here and a Kind, plus a case in CheckValues if its values have limits.
// Lookup is exact and case-sensitive.
const std::map<std::string, Shape, std::less<>>& Shapes() {
  static const std::map<std::string, Shape, std::less<>> shapes = {
      {"wait", {Kind::Wait, 1, 0, false, "wait SECONDS"}},
      {"frames", {Kind::Frames, 1, 0, false, "frames N"}},
      {"tap", {Kind::Tap, 2, 0, false, "tap X Y"}},
      {"press", {Kind::Press, 2, 0, false, "press X Y"}},
      {"move", {Kind::Move, 2, 0, false, "move X Y"}},
      {"release", {Kind::Release, 2, 0, false, "release X Y"}},
      {"drag", {Kind::Drag, 5, 0, false, "drag X1 Y1 X2 Y2 SECONDS"}},
      {"key", {Kind::KeyBack, 0, 0, true, "key back"}},
      {"tap-node", {Kind::TapNode, 0, 0, true, "tap-node NAME", true}},
      {"pause", {Kind::Pause, 0, 0, false, "pause"}},
      {"resume", {Kind::Resume, 0, 0, false, "resume"}},
      {"focus", {Kind::Focus, 0, 0, true, "focus on|off"}},
      {"wait-scene", {Kind::WaitScene, 0, 1, true, "wait-scene NAME [TIMEOUT]"}},
      {"screenshot", {Kind::Screenshot, 0, 0, true, "screenshot FILE.png", true}},
      {"dump", {Kind::Dump, 0, 0, true, "dump FILE.json", true}},
      {"quit", {Kind::Quit, 0, 0, false, "quit"}},
  };
  return shapes;
}

bool ParseNumber(const std::string& word, double& out) {
  size_t used = 0;
  try {
    out = std::stod(word, &used);
  } catch (...) {
    return false;
  }
  // Rejects leftovers such as "2s", and also "nan" and "inf", which stod itself accepts.
  return used == word.size() && std::isfinite(out);
}

// Checks the values of a parsed command; returns what is wrong, or an empty text.
std::string CheckValues(const ScriptCommand& c) {
  // Relies on ParseScript having checked the argument count first; that is what makes indexes such
  // as numbers[4] for a drag valid.
  switch (c.kind) {
    case Kind::Wait:
      if (c.numbers[0] < 0) return "seconds must not be negative";
      break;
    case Kind::Frames:
      // 2.5 fails because its floor is 2.
      if (c.numbers[0] < 0 || c.numbers[0] != std::floor(c.numbers[0]))
        return "N must be a whole number >= 0";
      break;
    case Kind::Drag:
      if (c.numbers[4] < 0) return "seconds must not be negative";
      break;
    case Kind::KeyBack:
      if (c.text != "back") return "the only key is 'back'";
      break;
    case Kind::Focus:
      if (c.text != "on" && c.text != "off") return "focus takes 'on' or 'off'";
      break;
    case Kind::WaitScene:
      // The time-out is optional, so numbers can be empty here.
      if (!c.numbers.empty() && c.numbers[0] <= 0) return "the time-out must be above 0 seconds";
      break;
    case Kind::Screenshot:
      if (!c.text.ends_with(".png")) return "the file must end in .png";
      break;
    case Kind::Dump:
      if (!c.text.ends_with(".json")) return "the file must end in .json";
      break;
    default:
      break;
  }
  return {};
}

}  // namespace

ParsedScript ParseScript(std::string_view text) {
  ParsedScript script;
  std::istringstream in{std::string(text)};
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    // A '#' starts a comment anywhere, even inside a name or path. Without one, find returns npos
    // and substr keeps the whole line.
    std::string line = raw.substr(0, raw.find('#'));
    std::istringstream words(line);
    std::vector<std::string> parts;
    // Splitting on whitespace also drops a trailing '\r', so files with Windows line ends parse
    // alike.
    for (std::string w; words >> w;) parts.push_back(w);
    if (parts.empty()) continue;

    // Clears the commands already gathered, so a caller never receives half a script.
    auto fail = [&](const std::string& why) {
      script.errorLine = lineNumber;
      script.error = why;
      script.commands.clear();
      return script;
    };
    const auto found = Shapes().find(parts[0]);
    if (found == Shapes().end()) return fail("unknown command '" + parts[0] + "'");
    const Shape& shape = found->second;

    ScriptCommand command;
    command.kind = shape.kind;
    command.line = lineNumber;
    command.source = raw;
    size_t next = 1;
    if (shape.restOfLine) {
      if (parts.size() < 2) return fail(std::string("usage: ") + shape.usage);
      // The search starts past the command word; otherwise "dump dump.json" would find its
      // argument at index 0. For "tap-node  Start Button " begin is 10 and end is 21, giving the
      // 12 characters "Start Button" with inner spaces kept.
      const size_t begin = line.find(parts[1], line.find(parts[0]) + parts[0].size());
      const size_t end = line.find_last_not_of(" \t\r");
      command.text = line.substr(begin, end + 1 - begin);
      // All words are used up, so the count check below passes and the number loop doesn't run.
      next = parts.size();
    } else if (shape.text) {
      if (parts.size() <= next) return fail(std::string("usage: ") + shape.usage);
      command.text = parts[next++];
    }
    // For wait-scene the name has moved next to 2, so 2 or 3 words are allowed; for tap next is 1
    // and exactly 3 are needed.
    const size_t maxArgs = next + static_cast<size_t>(shape.numbers + shape.optionalNumbers);
    const size_t minArgs = next + static_cast<size_t>(shape.numbers);
    if (parts.size() < minArgs || parts.size() > maxArgs) return fail(std::string("usage: ") + shape.usage);
    for (; next < parts.size(); ++next) {
      double value = 0;
      if (!ParseNumber(parts[next], value))
        return fail("'" + parts[next] + "' is not a number; usage: " + shape.usage);
      command.numbers.push_back(value);
    }
    // Only focus uses the flag. Any word other than "on" gives false here, and CheckValues then
    // rejects all but "off".
    command.flag = command.kind == Kind::Focus && command.text == "on";
    if (std::string why = CheckValues(command); !why.empty()) return fail(why);
    script.commands.push_back(std::move(command));
  }
  return script;
}

}  // namespace engine
