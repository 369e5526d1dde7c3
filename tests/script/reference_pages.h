#pragma once
// The reference pages under docs/ as the tests read them: their headings,
// the names a heading describes, and the Lua examples of each section.
//
// A heading describes names when it consists of nothing but names in
// backticks, separated by commas ("### `X_LABEL`, `Y_LABEL`"); its section
// runs to the next heading. Examples are the ```lua blocks.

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

struct ReferencePage {
  std::string name;  // file name within docs/
  std::string text;
  std::vector<ReferenceSection> sections;
  std::string examples;  // every Lua example of the page, in order
};

// Every page docs/*.md, by file name.
std::vector<ReferencePage> read_reference_pages(const std::filesystem::path& docs);

// The names a heading's text describes; empty when it is not such a heading.
std::vector<std::string> described_names(std::string_view heading);

// The anchor of a heading, as rendered Markdown gives it: lower case, with
// everything but letters, digits, '_' and '-' left out and spaces as '-'.
std::string heading_anchor(std::string_view heading);

// Whether `name` occurs in `text` as a whole word of a Lua program.
bool mentions(std::string_view text, std::string_view name);

}  // namespace script::testing
