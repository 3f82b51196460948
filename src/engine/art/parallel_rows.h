// Runs a per-row function over an image's rows on several threads when the image is big enough to
// be worth it. Each row must depend only on its own index, so the pixels are the same however the
// rows are shared out.
#pragma once

#include <functional>

namespace engine {

void ForEachRow(int width, int height, const std::function<void(int y)>& row);

}  // namespace engine
