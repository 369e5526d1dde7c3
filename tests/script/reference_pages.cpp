/*
 * Reads a folder of Markdown pages line by line into sections and Lua blocks, then assembles the
 * code that one block needs to run. Parsing stores what a block continues only as a text;
 * block_script resolves it later against the finished page, because a name can be looked up only
 * once blocks and sections are linked by index. The same few ASCII helpers decide what counts as a
 * name, an anchor or a whole word, so headings, continuations and examples are matched
 * consistently.
 */
#include "tests/script/reference_pages.h"

#include <algorithm>
#include <optional>
#include <sstream>

#include "tests/test_folder.h"

namespace script::testing {
namespace {

// Compares ASCII ranges directly, so the locale has no say and the bytes of a UTF-8 letter are not
// word characters.
bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_name(std::string_view text) {
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return is_word_char(c) || c == '.'; });
}

// The result views the caller's characters, which must outlive it. Dropping '\r' lets pages with
// CRLF line ends match too, since std::getline leaves it on the line.
std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// What the first line of a block says it continues: "above", "first", a NAME,
// or ""
// when it runs alone; a first line that starts to say so but names nothing
// known gives the line itself, marked with '?'.
std::string continuation(std::string_view first_line) {
  constexpr std::string_view kSays = "-- continues";
  constexpr std::string_view kAbove = "-- continues the block above";
  constexpr std::string_view kFirst = "-- continues the first block of this page";
  constexpr std::string_view kExampleOf = "-- continues the example of `";
  const std::string_view line = trim(first_line);
  // The known forms are compared as prefixes, so words after "the block above" do no harm.
  if (line.substr(0, kSays.size()) != kSays) return "";
  if (line.substr(0, kAbove.size()) == kAbove) return "above";
  if (line.substr(0, kFirst.size()) == kFirst) return "first";
  if (line.substr(0, kExampleOf.size()) == kExampleOf) {
    const std::string_view rest = line.substr(kExampleOf.size());
    const std::size_t end = rest.find('`');
    if (end != std::string_view::npos && is_name(rest.substr(0, end))) {
      return std::string(rest.substr(0, end));
    }
  }
  // A name cannot contain '?', so this mark never collides with a real one, and block_script can
  // quote the line in its error.
  std::string unknown = "?";
  unknown += line;
  return unknown;
}

// The adapters that the comment lines opening a block name with "--adapter".
std::vector<std::string> named_adapters(std::string_view code) {
  constexpr std::string_view kOption = "--adapter ";
  std::vector<std::string> adapters;
  std::istringstream lines{std::string(code)};
  for (std::string line; std::getline(lines, line);) {
    const std::string_view view = trim(line);
    // The first line that is not a comment, even a blank one, ends the search; an option mentioned
    // further down in the code does not count.
    if (view.substr(0, 2) != "--") break;
    for (std::size_t at = view.find(kOption); at != std::string_view::npos;
         at = view.find(kOption, at + 1)) {
      std::string_view name = view.substr(at + kOption.size());
      // The name ends at the first character other than a lower-case letter or '-': "--adapter
      // vga, then" gives "vga".
      name = name.substr(0, name.find_first_not_of("abcdefghijklmnopqrstuvwxyz-"));
      if (!name.empty()) adapters.emplace_back(name);
    }
  }
  return adapters;
}

// The NAMEs of the links to pictures/NAME.png on a line of text.
void add_pictures(std::string_view line, std::vector<std::string>& pictures) {
  constexpr std::string_view kLink = "](pictures/";
  for (std::size_t at = line.find(kLink); at != std::string_view::npos;
       at = line.find(kLink, at + 1)) {
    const std::string_view rest = line.substr(at + kLink.size());
    const std::size_t end = rest.find(".png)");
    if (end != std::string_view::npos) pictures.emplace_back(rest.substr(0, end));
  }
}

ReferencePage parse_page(std::string name, std::string text) {
  ReferencePage page{.name = std::move(name),
                     .text = std::move(text),
                     .sections = {},
                     .examples = {},
                     .blocks = {}};
  std::istringstream lines(page.text);
  std::string line;
  bool in_code = false;
  bool in_lua = false;
  int line_number = 0;
  while (std::getline(lines, line)) {
    ++line_number;
    const std::string_view view = trim(line);
    if (view.substr(0, 3) == "```") {
      // Only an opening fence can start Lua, and it must be exactly "```lua"; other code blocks
      // are skipped whole, so a '#' line in them is no heading.
      in_lua = !in_code && view == "```lua";
      in_code = !in_code;
      if (in_lua) {
        // The fence is on line_number, so the code starts one line below. With no section yet,
        // size 0 gives index -1.
        page.blocks.push_back({.code = {},
                               .line = line_number + 1,
                               .section = static_cast<int>(page.sections.size()) - 1,
                               .continues = {},
                               .adapters = {},
                               .pictures = {}});
      }
      continue;
    }
    if (in_lua) {
      ReferenceBlock& block = page.blocks.back();
      // Each line appended below ends in "\n", so the code is empty only at the block's first
      // line, even if that line is blank.
      if (block.code.empty()) block.continues = continuation(line);
      block.code += line + "\n";
      page.examples += line + "\n";
      if (!page.sections.empty()) page.sections.back().examples += line + "\n";
      continue;
    }
    if (in_code) continue;
    // Runs before the heading check, so a picture still belongs to the last block when a new
    // section has begun in between.
    if (!page.blocks.empty()) add_pictures(view, page.blocks.back().pictures);
    if (view.empty() || view.front() != '#') continue;
    const std::string_view heading = trim(view.substr(view.find_first_not_of('#')));
    // Prose headings are kept too, with no names, because links may point to their anchors.
    page.sections.push_back({.page = page.name,
                             .anchor = heading_anchor(heading),
                             .names = described_names(heading),
                             .examples = {}});
  }
  for (ReferenceBlock& block : page.blocks) block.adapters = named_adapters(block.code);
  return page;
}

}  // namespace

std::vector<ReferencePage> read_reference_pages(const std::filesystem::path& docs) {
  std::vector<ReferencePage> pages;
  for (const auto& entry : std::filesystem::directory_iterator(docs)) {
    if (entry.path().extension() != ".md") continue;
    pages.push_back(parse_page(entry.path().filename().string(), labtest::read_file(entry.path())));
  }
  // Directory iteration has no specified order; sorting makes the result the same on every run.
  std::sort(pages.begin(), pages.end(),
            [](const ReferencePage& a, const ReferencePage& b) { return a.name < b.name; });
  return pages;
}

// Follows continuations backwards from `index`, which must be a valid block. Each step goes to a
// strictly smaller index, so the walk ends. If block 3 continues "above" and block 2 continues
// "first", the chain is 3, 2, 0 and the code is that of 0, 2, 3; block 1 is left out.
BlockScript block_script(const ReferencePage& page, std::size_t index) {
  std::vector<std::size_t> chain{index};
  while (!page.blocks[chain.back()].continues.empty()) {
    const std::size_t at = chain.back();
    const std::string& continues = page.blocks[at].continues;
    const std::string where = page.name + ":" + std::to_string(page.blocks[at].line);
    std::optional<std::size_t> earlier;
    if (continues == "above") {
      if (at > 0) earlier = at - 1;
    } else if (continues == "first") {
      if (at > 0) earlier = 0;
    } else if (continues.front() != '?') {
      // Takes the earliest match and looks only before the block itself, so a later block of a
      // section can continue its own section's first example.
      for (std::size_t k = 0; k < at && !earlier; ++k) {
        const int section = page.blocks[k].section;
        if (section < 0) continue;
        const std::vector<std::string>& names =
            page.sections[static_cast<std::size_t>(section)].names;
        if (std::count(names.begin(), names.end(), continues)) earlier = k;
      }
    }
    // Reached by a first block that claims to continue something, a name no earlier section
    // describes, and the '?' texts.
    if (!earlier) {
      return {.code = {},
              .adapters = {},
              .error = where + ": the block continues no block above it: " + continues};
    }
    chain.push_back(*earlier);
  }
  BlockScript script;
  for (auto k = chain.rbegin(); k != chain.rend(); ++k) script.code += page.blocks[*k].code;
  script.adapters = page.blocks[chain.back()].adapters;
  return script;
}

// All or nothing: one item that is not a name in backticks makes the whole heading prose.
// "`X_LABEL`, `Y_LABEL`" gives two names, "`X_LABEL` and more" none.
std::vector<std::string> described_names(std::string_view heading) {
  std::vector<std::string> names;
  while (!heading.empty()) {
    const std::size_t comma = heading.find(',');
    const std::string_view item = trim(heading.substr(0, comma));
    if (item.size() < 3 || item.front() != '`' || item.back() != '`') return {};
    const std::string_view name = item.substr(1, item.size() - 2);
    if (!is_name(name)) return {};
    names.emplace_back(name);
    if (comma == std::string_view::npos) break;
    heading.remove_prefix(comma + 1);
  }
  return names;
}

// "`X_LABEL`, `Y_LABEL`" becomes "x_label-y_label". Bytes from 0x80 up are copied unchanged, which
// keeps UTF-8 letters whole but does not lower their case.
std::string heading_anchor(std::string_view heading) {
  std::string anchor;
  for (const char c : heading) {
    if (c >= 'A' && c <= 'Z') {
      anchor += static_cast<char>(c - 'A' + 'a');
    } else if (is_word_char(c) || c == '-' || static_cast<unsigned char>(c) >= 0x80) {
      anchor += c;
    } else if (c == ' ') {
      anchor += '-';
    }
  }
  return anchor;
}

// An occurrence inside a longer word is passed over and the search goes on: "PLOT" is not found in
// "REPLOT(1)" but is in "REPLOT(1) PLOT(2)". A dot counts as a word's edge.
bool mentions(std::string_view text, std::string_view name) {
  for (std::size_t at = text.find(name); at != std::string_view::npos;
       at = text.find(name, at + 1)) {
    const std::size_t end = at + name.size();
    const bool starts = at == 0 || !is_word_char(text[at - 1]);
    const bool ends = end == text.size() || !is_word_char(text[end]);
    if (starts && ends) return true;
  }
  return false;
}

}  // namespace script::testing
