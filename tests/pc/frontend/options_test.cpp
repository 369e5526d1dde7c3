/*
 * Checks how a command line becomes either Options or an OptionsError with a message.
 * parse_options returns one or the other, so each test first asserts which one it holds and only
 * then takes it out. Covered are the ways to write a value, key scripts read from a file, the
 * refusals, and the help text.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "pc/frontend/frontend.h"
#include "tests/test_folder.h"

namespace {

using pc::frontend::Options;
using pc::frontend::OptionsError;

TEST(Options, VirtualPcOptionsComeBeforeTheProgramsOwn) {
  // A value may follow its option as the next word or after an equals sign. The first word that is
  // no option, script.lua, ends the parsing: the second --adapter goes to the program, though its
  // value x names no adapter.
  auto result = pc::frontend::parse_options(
      {"--adapter", "ega-mono", "--headless", "--keys=ab", "--snapshots", "out", "--scale", "3",
       "--mono-beside", "script.lua", "--adapter", "x"});
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  const auto& options = std::get<Options>(result);
  EXPECT_EQ(options.machine.adapter, pc::Adapter::ega_mono);
  EXPECT_TRUE(options.machine.mono_beside);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.keys, "ab");
  EXPECT_EQ(options.snapshots, "out");
  EXPECT_EQ(options.scale, 3);
  EXPECT_EQ(options.program_args, (std::vector<std::string>{"script.lua", "--adapter", "x"}));
}

TEST(Options, KeyScriptFromAFile) {
  const labtest::TestFolder folder;
  const auto path = folder / "keys.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before
  // parse_options reads it.
  std::ofstream(path) << "<Enter>{snap a}";
  auto result = pc::frontend::parse_options({"--keys", "@" + path.native()});
  ASSERT_TRUE(std::holds_alternative<Options>(result));
  EXPECT_EQ(std::get<Options>(result).keys, "<Enter>{snap a}");
}

// A key file that cannot be read is refused, naming the file and the reason;
// a folder is no empty key script.
TEST(Options, AKeyFileThatCannotBeReadIsRefusedWithTheReason) {
  const labtest::TestFolder folder;
  // Linux lets a folder be opened for reading and fails only at the read, so a check of the
  // opening alone would take the folder for an empty script.
  const std::pair<std::string, std::string> cases[] = {
      {folder.path().string(), "Is a directory"},
      {"/nonexistent/keys", "No such file or directory"},
  };
  for (const auto& [path, reason] : cases) {
    auto result = pc::frontend::parse_options({"--keys", "@" + path, "script.lua"});
    // std::get throws when the variant holds the other type, so the loop must stop here rather
    // than go on.
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << path;
    EXPECT_EQ(std::get<OptionsError>(result).message,
              "cannot read the key script file '" + path + "': " + reason);
  }
}

TEST(Options, BadOptionsAreRefusedWithAMessage) {
  // The list covers an unknown value, a missing one, a number out of range, a number with letters
  // after it, an unreadable key file, unknown long and short options, and an empty value after the
  // equals sign.
  for (const std::vector<std::string>& args : {std::vector<std::string>{"--adapter", "svga"},
                                               {"--adapter"},
                                               {"--scale", "0"},
                                               {"--scale", "2x"},
                                               {"--keys", "@/nonexistent/keys"},
                                               {"--bogus"},
                                               {"-x"},
                                               {"--snapshots="}}) {
    auto result = pc::frontend::parse_options(args);
    ASSERT_TRUE(std::holds_alternative<OptionsError>(result)) << args[0];
    EXPECT_FALSE(std::get<OptionsError>(result).message.empty());
  }
}

TEST(Options, HelpListsEveryOption) {
  const std::string help = pc::frontend::options_help("tez5", "");
  for (const char* option :
       {"--adapter", "--headless", "--keys", "--snapshots", "--scale", "--mute", "-h, --help",
        "--version", "ega-mono-hercules", "{snap NAME}"}) {
    // find gives npos for a text that is missing; the option's name is printed to tell which one.
    EXPECT_NE(help.find(option), std::string::npos) << option;
  }
}

}  // namespace
