/*
 * Checks the parser of key scripts, which turns text into a list of items, each a BIOS key or a
 * named snap point. Well-formed scripts are compared item by item, and malformed ones by the
 * position the error reports.
 */
#include <gtest/gtest.h>

#include "pc/frontend/frontend.h"

namespace {

using pc::KeyPress;
using pc::frontend::KeyScript;
using pc::frontend::KeyScriptError;
using pc::frontend::SnapPoint;

// For scripts that should be valid. A parse error is recorded as a failure and an empty script
// returned, which the callers' size assertions then stop on before indexing.
KeyScript parse(std::string_view text) {
  auto result = pc::frontend::parse_key_script(text);
  if (auto* error = std::get_if<KeyScriptError>(&result)) {
    ADD_FAILURE() << text << ": " << error->message;
    return {};
  }
  return std::get<KeyScript>(result);
}

TEST(KeyScript, KeysAsTheBiosDeliversThem) {
  // In the script itself the last two items read \< and \{: a backslash makes the next character
  // an ordinary key.
  const KeyScript script = parse("1.5<Enter><Up><Down><Backspace><Esc><F1><F10>Дz\\<\\{");
  const std::vector<KeyPress> expected = {
      {'1', 0x02}, {'.', 0x34}, {'5', 0x06}, {13, 0x1C}, {0, 0x48}, {0, 0x50}, {8, 0x0E},
      {27, 0x01},  {0, 0x3B},   {0, 0x44},   {0x84, 0x26}, {'z', 0x2C}, {'<', 0x33}, {'{', 0x1A}};
  ASSERT_EQ(script.items.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(std::get<KeyPress>(script.items[i]), expected[i]) << i;
  }
}

TEST(KeyScript, SnapPointsAndLineBreaks) {
  const KeyScript script = parse("{snap title}\n<Enter>{snap graph-1}");
  // The line break adds no item, so a script can be spread over lines.
  ASSERT_EQ(script.items.size(), 3u);
  EXPECT_EQ(std::get<SnapPoint>(script.items[0]).name, "title");
  EXPECT_EQ(std::get<KeyPress>(script.items[1]).ascii, 13);
  EXPECT_EQ(std::get<SnapPoint>(script.items[2]).name, "graph-1");
}

// Positions count from zero. A bad or unclosed token is reported at its opening bracket, but a bad
// snapshot name where the name starts, at 6 in "{snap ../etc}".
TEST(KeyScript, MalformedScriptsNameThePosition) {
  struct Case {
    std::string text;
    std::size_t position;
  };
  for (const Case& c : {Case{"ab<Enter", 2}, Case{"<Bogus>", 0}, Case{"x{snap a", 1},
                        Case{"{shot a}", 0}, Case{"{snap ../etc}", 6}, Case{"{snap }", 6},
                        Case{"ab>", 2}, Case{"ab\\", 2}, Case{"a€", 1}, Case{"a\xFF", 1}}) {
    auto result = pc::frontend::parse_key_script(c.text);
    const auto* error = std::get_if<KeyScriptError>(&result);
    ASSERT_NE(error, nullptr) << c.text;
    EXPECT_EQ(error->position, c.position) << c.text << ": " << error->message;
  }
}

}  // namespace
