#include "tests/script/reference_pages.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace script::testing {
namespace {

bool is_word_char(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

bool is_name(std::string_view text) {
  if (text.empty() || (text.front() >= '0' && text.front() <= '9')) return false;
  return std::all_of(text.begin(), text.end(), [](char c) { return is_word_char(c) || c == '.'; });
}

std::string_view trim(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

ReferencePage parse_page(std::string name, std::string text) {
  ReferencePage page{.name = std::move(name), .text = std::move(text), .sections = {}, .examples = {}};
  std::istringstream lines(page.text);
  std::string line;
  bool in_code = false;
  bool in_lua = false;
  while (std::getline(lines, line)) {
    const std::string_view view = trim(line);
    if (view.substr(0, 3) == "```") {
      in_lua = !in_code && view == "```lua";
      in_code = !in_code;
      continue;
    }
    if (in_lua) {
      page.examples += line + "\n";
      if (!page.sections.empty()) page.sections.back().examples += line + "\n";
      continue;
    }
    if (in_code || view.empty() || view.front() != '#') continue;
    const std::string_view heading = trim(view.substr(view.find_first_not_of('#')));
    page.sections.push_back({.page = page.name,
                             .anchor = heading_anchor(heading),
                             .names = described_names(heading),
                             .examples = {}});
  }
  return page;
}

}  // namespace

std::vector<ReferencePage> read_reference_pages(const std::filesystem::path& docs) {
  std::vector<ReferencePage> pages;
  for (const auto& entry : std::filesystem::directory_iterator(docs)) {
    if (entry.path().extension() != ".md") continue;
    pages.push_back(parse_page(entry.path().filename().string(), read_file(entry.path())));
  }
  std::sort(pages.begin(), pages.end(),
            [](const ReferencePage& a, const ReferencePage& b) { return a.name < b.name; });
  return pages;
}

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
