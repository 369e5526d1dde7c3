#include "chart/text/text_background.h"

#include "chart/engine.h"

namespace chart {

void draw_text_background(Engine& engine, const TextBox& box, std::int16_t background) {
  (void)engine;
  (void)box;
  (void)background;
}

}  // namespace chart
