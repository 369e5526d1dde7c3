// The pictures of the reference (docs/pictures/*.png) are what the blocks
// they follow draw: every block that shows pictures is run again, alone, on
// the adapters it names, and each picture it saves (snapshot(NAME)) must
// decode to the same pixels as docs/pictures/NAME.png. Every picture is shown
// after the block that draws it, and every picture a page shows is there.
//
// After a deliberate change of what a block draws, its pictures are drawn
// anew into docs/ by running this test with LABSUITE_REDRAW_DOCS_PICTURES=1.
#include <cstdlib>
#include <set>

#include "pc/files/png.h"
#include "tests/script/reference_pages.h"
#include "tests/script/reference_runs.h"
#include "tests/script/script_fixture.h"
#include "tests/test_folder.h"

namespace script::testing {
namespace {

std::filesystem::path pictures_dir() {
  return source_dir() / "docs" / "pictures";
}

bool redrawing() {
  const char* redraw = std::getenv("LABSUITE_REDRAW_DOCS_PICTURES");
  return redraw && std::string(redraw) == "1";
}

// "" when both files decode to the same picture; else what differs.
std::string picture_difference(const std::filesystem::path& drawn,
                               const std::filesystem::path& shown) {
  const pc::PngResult a = pc::read_png(drawn);
  const pc::PngResult b = pc::read_png(shown);
  if (!a.image) return "the drawn picture does not decode: " + a.error;
  if (!b.image) return "the picture in docs/ does not decode: " + b.error;
  if (a.image->width != b.image->width || a.image->height != b.image->height) {
    return "drawn " + std::to_string(a.image->width) + "x" + std::to_string(a.image->height) +
           ", shown " + std::to_string(b.image->width) + "x" + std::to_string(b.image->height);
  }
  std::size_t differing = 0;
  std::size_t first = 0;
  for (std::size_t i = 0; i < a.image->pixels.size(); ++i) {
    if (a.image->pixels[i] == b.image->pixels[i]) continue;
    if (differing++ == 0) first = i;
  }
  if (differing == 0) return "";
  const auto width = static_cast<std::size_t>(a.image->width);
  return std::to_string(differing) + " pixels differ, the first at " +
         std::to_string(first % width) + "," + std::to_string(first / width);
}

struct PictureBlock {
  const ReferencePage* page;
  std::size_t index;
};

// The blocks that show pictures, and the page and block each picture follows.
std::vector<PictureBlock> picture_blocks(const std::vector<ReferencePage>& pages) {
  std::vector<PictureBlock> blocks;
  for (const ReferencePage& page : pages) {
    for (std::size_t i = 0; i < page.blocks.size(); ++i) {
      if (!page.blocks[i].pictures.empty()) blocks.push_back({&page, i});
    }
  }
  return blocks;
}

TEST(DocsPictures, AreWhatTheBlocksTheyFollowDraw) {
  const std::vector<ReferencePage> pages = read_reference_pages(source_dir() / "docs");
  const std::vector<PictureBlock> blocks = picture_blocks(pages);
  ASSERT_FALSE(blocks.empty());
  const labtest::TestFolder folder;
  int run_number = 0;
  for (const auto& [page, index] : blocks) {
    const ReferenceBlock& block = page->blocks[index];
    const std::string where = "docs/" + page->name + ":" + std::to_string(block.line);
    const BlockScript script = block_script(*page, index);
    ASSERT_TRUE(script.error.empty()) << script.error;
    std::vector<std::string> adapters = script.adapters;
    if (adapters.empty()) adapters.push_back("vga");

    std::set<std::string> drawn;
    for (const std::string& adapter : adapters) {
      const ReferenceRun run = run_reference_code(script.code, "block", adapter,
                                                  folder.path() / std::to_string(run_number++));
      ASSERT_EQ(run.exit_code, 0) << where << " on " << adapter << ":\n" << run.report;
      for (const std::string& name : block.pictures) {
        const std::filesystem::path file = run.snapshots / (name + ".png");
        if (!std::filesystem::exists(file)) continue;
        drawn.insert(name);
        const std::filesystem::path shown = pictures_dir() / (name + ".png");
        if (redrawing()) {
          std::filesystem::copy_file(file, shown,
                                     std::filesystem::copy_options::overwrite_existing);
          continue;
        }
        EXPECT_EQ(picture_difference(file, shown), "")
            << "docs/pictures/" << name << ".png, after " << where << ", on " << adapter;
      }
    }
    for (const std::string& name : block.pictures) {
      EXPECT_TRUE(drawn.count(name))
          << where << " shows pictures/" << name << ".png after it, but does not draw it";
    }
  }
}

TEST(DocsPictures, EachIsShownAfterABlock) {
  const std::vector<ReferencePage> pages = read_reference_pages(source_dir() / "docs");
  std::set<std::string> shown;
  for (const auto& [page, index] : picture_blocks(pages)) {
    for (const std::string& name : page->blocks[index].pictures) shown.insert(name);
  }
  for (const auto& entry : std::filesystem::directory_iterator(pictures_dir())) {
    const std::string name = entry.path().stem().string();
    EXPECT_EQ(entry.path().extension(), ".png") << entry.path();
    EXPECT_TRUE(shown.count(name))
        << "docs/pictures/" << name << ".png follows no block that draws it";
  }
  for (const std::string& name : shown) {
    EXPECT_TRUE(std::filesystem::exists(pictures_dir() / (name + ".png")))
        << "a page shows pictures/" << name << ".png, which is missing";
  }
}

}  // namespace
}  // namespace script::testing
