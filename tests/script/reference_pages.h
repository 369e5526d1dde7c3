#pragma once
// The reference pages under docs/ as the tests read them: their headings,
// the names a heading describes, and the Lua examples of each section.
//
// A heading describes names when it consists of nothing but names in
// backticks, separated by commas ("### `X_LABEL`, `Y_LABEL`"); its section
// runs to the next heading. Examples are the ```lua blocks.
//
// A block runs alone, or its first line says which block it continues:
// "-- continues the block above", "-- continues the first block of this page",
// or "-- continues the example of `NAME`" (the first block of the section that
// describes NAME). The comments that open a
// block may show the chartrun command it is meant for; each "--adapter NAME"
// there names an adapter it runs on (VGA when none is named). The pictures
// shown after a block, before the next one, are the links to pictures/NAME.png.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace script::testing {

struct ReferenceSection {
  std::string page;                // file name within docs/, e.g. "plot.md"
  std::string anchor;              // the heading's anchor, as a link names it
  std::vector<std::string> names;  // what the heading describes; empty for prose
  std::string examples;            // the section's Lua examples, joined
};

struct ReferenceBlock {
  std::string code;
  int line = 0;                       // the page's line of the block's first line of code
  int section = -1;                   // the index of its section, -1 before the first heading
  std::string continues;              // "" (runs alone), "above", "first", or the NAME it names
  std::vector<std::string> adapters;  // the adapters its opening comments name
  std::vector<std::string> pictures;  // NAME of each pictures/NAME.png shown after it
};

struct ReferencePage {
  std::string name;  // file name within docs/
  std::string text;
  std::vector<ReferenceSection> sections;
  std::string examples;  // every Lua example of the page, in order
  std::vector<ReferenceBlock> blocks;
};

// Every page docs/*.md, by file name.
std::vector<ReferencePage> read_reference_pages(const std::filesystem::path& docs);

// The code a reader runs for block `index` of `page`, the blocks it continues
// first, and the adapters it is meant for (those of the first block of the
// chain); `error` says why a block's continuation names no earlier block.
struct BlockScript {
  std::string code;
  std::vector<std::string> adapters;
  std::string error;
};
BlockScript block_script(const ReferencePage& page, std::size_t index);

// The names a heading's text describes; empty when it is not such a heading.
std::vector<std::string> described_names(std::string_view heading);

// The anchor of a heading, as rendered Markdown gives it: lower case, with
// everything but letters, digits, '_' and '-' left out and spaces as '-'.
std::string heading_anchor(std::string_view heading);

// Whether `name` occurs in `text` as a whole word of a Lua program.
bool mentions(std::string_view text, std::string_view name);

}  // namespace script::testing
