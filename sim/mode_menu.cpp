/*
 * Runs the menu as a loop that draws the items, waits for an arrow or Enter, and then moves the
 * selection or returns the item's character. Texts and results are looked up by the same item
 * number, so both tables must keep one order.
 */
#include "sim/mode_menu.h"

#include <array>

#include "pc/cp866.h"
#include "sim/graphics.h"
#include "sim/key_input.h"

namespace sim {
namespace {

constexpr int kItems = 3;
constexpr int kRed = 4;
constexpr int kBrown = 6;
constexpr int kLightGrey = 7;
constexpr std::array<const char*, kItems> kItemTexts = {"Процесс", "Таблица", "Конец  "};
constexpr std::array<char, kItems> kItemResults = {'+', '*', '-'};

void draw_items(Graphics& graphics, int selected) {
  for (int k = 1; k <= kItems; ++k) {
    const int top = 80 + 20 * (k - 1);
    const bool chosen = k == selected;
    graphics.set_colour(chosen ? kWhite : kLightGrey);
    graphics.set_fill_colour(chosen ? kBrown : kRed);
    // The bar has the same corners as the frame, so repainting an item that lost the selection
    // also wipes its outline.
    graphics.bar(301, top, 383, top + 10);
    if (chosen) graphics.rectangle(301, top, 383, top + 10);
    graphics.text(303, top + 2, pc::utf8_to_cp866(kItemTexts[static_cast<std::size_t>(k - 1)]));
  }
}

}  // namespace

int MenuItemAfterKey(int item, std::uint8_t key) {
  if (key == kDownScan && item < kItems) return item + 1;
  if (key == kUpScan && item > 1) return item - 1;
  return item;
}

char ChooseMode(Graphics& graphics, KeyInput& keys) {
  int item = 1;
  for (;;) {
    draw_items(graphics, item);
    std::uint8_t key;
    // An arrow arrives as 0 and then its scan code; the 0 is dropped here.
    do {
      key = keys.ReadKey();
    } while (key != kDownScan && key != kUpScan && key != kEnterKey);
    if (key == kEnterKey) return kItemResults[static_cast<std::size_t>(item - 1)];
    item = MenuItemAfterKey(item, key);
  }
}

}  // namespace sim
