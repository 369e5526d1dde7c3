// The reference under docs/ keeps up with what a script can call: every
// engine function (as the engine's function table lists them), every helper
// the runner adds to Lua and every procedure the engine calls back is
// described by a heading of its own, with an example; the index links them
// all; and the examples run, page by page and block by block.
#include <algorithm>
#include <cctype>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <lua.hpp>

#include "tests/script/reference_pages.h"
#include "tests/script/reference_runs.h"
#include "tests/script/script_fixture.h"
#include "tests/test_folder.h"

namespace script::testing {
namespace {

std::string joined(const std::vector<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

std::vector<std::string> engine_function_names() {
  pc::Machine machine(pc::MachineConfig{});
  chart::host::Runtime runtime;
  const chart::Engine engine(machine, runtime);
  std::vector<std::string> names;
  for (const auto& entry : engine.functions().entries()) names.push_back(entry.name);
  return names;
}

std::vector<std::string> procedure_names() {
  return {std::string(chart::kXLabelProcedure), std::string(chart::kYLabelProcedure)};
}

// The globals of a plain Lua state with its standard libraries.
std::set<std::string> plain_lua_globals() {
  lua_State* L = luaL_newstate();
  luaL_openlibs(L);
  std::set<std::string> names;
  lua_pushglobaltable(L);
  lua_pushnil(L);
  while (lua_next(L, -2) != 0) {
    if (lua_type(L, -2) == LUA_TSTRING) names.insert(lua_tostring(L, -2));
    lua_pop(L, 1);
  }
  lua_close(L);
  return names;
}

// The globals a script run by chartrun sees beyond plain Lua and the engine's
// functions: the runner's helpers, asked of the runner itself.
std::vector<std::string> runner_helper_names() {
  const ScriptFile script("globals",
                          "local out = io.open(arg[1], 'w')\n"
                          "for name in pairs(_G) do out:write(tostring(name), '\\n') end\n"
                          "out:close()\n");
  const auto listing = std::filesystem::path(script.path()).parent_path() / "globals.txt";
  std::ostringstream errors;
  pc::frontend::HeadlessRun run;
  run.args = {script.path(), listing.string()};
  const auto result = pc::frontend::run_headless(run, chartrun_program(errors));
  EXPECT_EQ(result.exit_code, 0) << errors.str();

  const std::set<std::string> plain = plain_lua_globals();
  const std::vector<std::string> engine = engine_function_names();
  std::vector<std::string> helpers;
  std::ifstream in(listing);
  for (std::string name; std::getline(in, name);) {
    if (plain.count(name) || std::count(engine.begin(), engine.end(), name)) continue;
    helpers.push_back(name);
  }
  std::sort(helpers.begin(), helpers.end());
  return helpers;
}

// The pages, and the section that describes each name.
struct Reference {
  std::vector<ReferencePage> pages;
  std::map<std::string, ReferenceSection> described;

  // The names of `names` that no heading describes.
  std::vector<std::string> undescribed(const std::vector<std::string>& names) const {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
      if (!described.count(name)) missing.push_back(name);
    }
    return missing;
  }
  const ReferencePage* page(const std::string& name) const {
    for (const ReferencePage& p : pages) {
      if (p.name == name) return &p;
    }
    return nullptr;
  }
};

const Reference& reference() {
  static const Reference loaded = [] {
    Reference r;
    r.pages = read_reference_pages(source_dir() / "docs");
    for (const ReferencePage& page : r.pages) {
      for (const ReferenceSection& section : page.sections) {
        for (const std::string& name : section.names) r.described.emplace(name, section);
      }
    }
    return r;
  }();
  return loaded;
}

// Everything a script calls by name: the engine's functions, the runner's
// helpers and the procedures the engine calls back.
std::vector<std::string> callable_names() {
  std::vector<std::string> names = engine_function_names();
  for (const std::string& name : runner_helper_names()) names.push_back(name);
  for (const std::string& name : procedure_names()) names.push_back(name);
  return names;
}

TEST(ReferenceDocs, DescribeEveryEngineFunction) {
  const std::vector<std::string> names = engine_function_names();
  ASSERT_FALSE(names.empty());
  const std::vector<std::string> missing = reference().undescribed(names);
  EXPECT_TRUE(missing.empty()) << "engine functions without a heading in docs/*.md: "
                               << joined(missing);
}

TEST(ReferenceDocs, DescribeTheRunnersHelpersAndTheProcedures) {
  const std::vector<std::string> helpers = runner_helper_names();
  EXPECT_TRUE(std::count(helpers.begin(), helpers.end(), "wait_key")) << joined(helpers);
  std::vector<std::string> missing = reference().undescribed(helpers);
  for (const std::string& name : reference().undescribed(procedure_names())) {
    missing.push_back(name);
  }
  EXPECT_TRUE(missing.empty()) << "runner helpers or procedures without a heading in docs/*.md: "
                               << joined(missing);
}

// A heading of an upper-case name that is no engine function describes
// something a script cannot call (a function renamed or gone).
TEST(ReferenceDocs, DescribeNoFunctionThatDoesNotExist) {
  std::vector<std::string> known = engine_function_names();
  for (const std::string& name : procedure_names()) known.push_back(name);
  std::vector<std::string> unknown;
  for (const auto& [name, section] : reference().described) {
    const bool upper =
        std::none_of(name.begin(), name.end(), [](char c) { return c >= 'a' && c <= 'z'; });
    if (upper && !std::count(known.begin(), known.end(), name)) {
      unknown.push_back(name + " (" + section.page + ")");
    }
  }
  EXPECT_TRUE(unknown.empty()) << "described but not callable: " << joined(unknown);
}

TEST(ReferenceDocs, GiveAnExampleOfEveryFunctionInItsSection) {
  std::vector<std::string> without;
  for (const std::string& name : callable_names()) {
    const auto found = reference().described.find(name);
    if (found != reference().described.end() && !mentions(found->second.examples, name)) {
      without.push_back(name + " (" + found->second.page + ")");
    }
  }
  EXPECT_TRUE(without.empty()) << "no ```lua example in its section uses: " << joined(without);
}

TEST(ReferenceDocs, IndexLinksEveryFunctionToItsHeading) {
  const ReferencePage* index = reference().page("README.md");
  ASSERT_NE(index, nullptr) << "docs/README.md is missing";
  std::vector<std::string> unlinked;
  for (const std::string& name : callable_names()) {
    const auto found = reference().described.find(name);
    if (found == reference().described.end()) continue;  // reported by the tests above
    const std::string link =
        "[`" + name + "`](" + found->second.page + "#" + found->second.anchor + ")";
    if (index->text.find(link) == std::string::npos) unlinked.push_back(link);
  }
  EXPECT_TRUE(unlinked.empty()) << "docs/README.md lacks the links " << joined(unlinked);
}

// The links of a page's text (outside its code blocks): the targets of
// "](target)".
std::vector<std::string> page_links(const std::string& text) {
  std::vector<std::string> links;
  std::istringstream lines(text);
  bool in_code = false;
  for (std::string line; std::getline(lines, line);) {
    if (line.rfind("```", 0) == 0) in_code = !in_code;
    if (in_code) continue;
    for (std::size_t at = line.find("]("); at != std::string::npos; at = line.find("](", at + 1)) {
      const std::size_t end = line.find(')', at);
      if (end != std::string::npos) links.push_back(line.substr(at + 2, end - at - 2));
    }
  }
  return links;
}

// Every link between the pages lands on a page and, when it names one, on a
// heading of it; so do the README's links into the reference.
TEST(ReferenceDocs, LinksLandOnAPageAndAHeading) {
  std::vector<std::pair<std::string, std::string>> links;  // (from, target)
  for (const ReferencePage& page : reference().pages) {
    for (const std::string& target : page_links(page.text)) links.emplace_back(page.name, target);
  }
  std::ifstream readme(source_dir() / "README.md");
  std::ostringstream readme_text;
  readme_text << readme.rdbuf();
  for (const std::string& target : page_links(readme_text.str())) {
    if (target.rfind("docs/", 0) == 0 && target.find('/', 5) == std::string::npos) {
      links.emplace_back("../README.md", target.substr(5));
    }
  }
  std::vector<std::string> broken;
  for (const auto& [from, target] : links) {
    if (target.find("://") != std::string::npos || target.rfind("pictures/", 0) == 0) continue;
    const std::size_t hash = target.find('#');
    const std::string file = target.substr(0, hash);
    if (!file.empty() && file.size() > 3 && file.substr(file.size() - 3) != ".md") continue;
    const ReferencePage* page = reference().page(file.empty() ? from : file);
    bool lands = page != nullptr;
    if (page && hash != std::string::npos) {
      const std::string anchor = target.substr(hash + 1);
      lands = std::any_of(page->sections.begin(), page->sections.end(),
                          [&](const ReferenceSection& s) { return s.anchor == anchor; });
    }
    if (!lands) broken.push_back(from + ": " + target);
  }
  EXPECT_TRUE(broken.empty()) << "links to no page or heading: " << joined(broken);
}

// A page's blocks, one after the other, run to their end on a VGA, from a
// folder outside the checkout; and so does every block alone, as a reader
// copies it (after the blocks it says it continues), on the adapters it names.
class PageExamples : public ::testing::TestWithParam<std::string> {
 protected:
  const ReferencePage& page() const { return *reference().page(GetParam()); }
};

std::vector<std::string> pages_with_examples() {
  std::vector<std::string> names;
  for (const ReferencePage& page : reference().pages) {
    if (!page.blocks.empty()) names.push_back(page.name);
  }
  return names;
}

std::string test_name(const ::testing::TestParamInfo<std::string>& info) {
  std::string name = info.param;
  for (char& c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  }
  return name;
}

TEST_P(PageExamples, RunWholeFromAFolderOutsideTheCheckout) {
  const labtest::TestFolder folder;
  const ReferenceRun run = run_reference_code(page().examples, "page", "vga", folder.path());
  EXPECT_EQ(run.exit_code, 0) << "the examples of docs/" << page().name << ":\n" << run.report;
}

TEST_P(PageExamples, RunBlockByBlock) {
  const labtest::TestFolder folder;
  for (std::size_t i = 0; i < page().blocks.size(); ++i) {
    const BlockScript script = block_script(page(), i);
    const std::string where = "docs/" + page().name + ":" + std::to_string(page().blocks[i].line);
    if (!script.error.empty()) {
      ADD_FAILURE() << script.error;
      continue;
    }
    std::vector<std::string> adapters = script.adapters;
    if (adapters.empty()) adapters.push_back("vga");
    for (const std::string& adapter : adapters) {
      const ReferenceRun run = run_reference_code(
          script.code, "block", adapter, folder.path() / (std::to_string(i) + "-" + adapter));
      EXPECT_EQ(run.exit_code, 0) << "the block at " << where << " alone, on " << adapter << ":\n"
                                  << run.report;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ReferenceDocs, PageExamples, ::testing::ValuesIn(pages_with_examples()),
                         test_name);

}  // namespace
}  // namespace script::testing
