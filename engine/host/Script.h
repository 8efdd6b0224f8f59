// Parsed automation scripts: one command per line (the language is described in ScriptRunner.h).
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// One command of an automation script.
struct ScriptCommand {
  // What the command does.
  enum class Kind {
    Wait,
    Frames,
    Tap,
    Press,
    Move,
    Release,
    Drag,
    KeyBack,
    TapNode,
    Pause,
    Resume,
    Focus,
    WaitScene,
    Screenshot,
    Dump,
    Quit
  };
  Kind kind = Kind::Frames;
  int line = 0;                 // 1-based line number in the script file
  std::vector<double> numbers;  // coordinates, seconds or counts, in the order written
  std::string text;             // node name, scene name or file path
  bool flag = false;            // focus on (true) or off (false)
  std::string source;           // the line as written, for messages
};

// A script, or the first line that could not be parsed.
struct ParsedScript {
  std::vector<ScriptCommand> commands;
  int errorLine = 0;  // 0 when the whole script parsed
  std::string error;  // what was wrong with that line
  bool Ok() const { return errorLine == 0; }
};

// Parses the text of a script. Every line is checked before anything runs, so a typing error at the
// end of a long script is reported at once.
ParsedScript ParseScript(std::string_view text);

}  // namespace engine
