#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TextureHandle Tex(std::uint32_t id) {
  return TextureHandle{id, 1};
}

const SDL_FRect kOnScreen{10, 10, 20, 20};

TEST(DrawListTest, SortsByLayerThenOrderThenFarDepthFirstKeepingSubmissionOrder) {
  DrawList list;
  list.Reset(100, 100);
  // (layer, order, depth) per texture id; ids 4 and 5 tie and must stay in submission order.
  struct Item {
    std::uint32_t id;
    SortKey key;
  };
  const std::vector<Item> items = {
      {1, {2, 0, 0}},  {2, {0, 5, 0}},  {3, {0, 5, 3}},
      {4, {0, -1, 0}}, {5, {0, -1, 0}}, {6, {kUiSortingLayer, 0, 0}},
      {7, {1, 0, 0}},
  };
  for (const Item& item : items) {
    list.AddQuad(item.key, Tex(item.id), ScreenQuad::FromRect(kOnScreen));
  }
  list.Sort();
  std::vector<std::uint32_t> order;
  for (const DrawCommand& cmd : list.Commands()) order.push_back(cmd.texture.index);
  EXPECT_EQ(order, (std::vector<std::uint32_t>{4, 5, 3, 2, 7, 1, 6}));
}

TEST(DrawListTest, FlipsToTopLeftOriginAndDropsWhatLiesOutside) {
  DrawList list;
  list.Reset(100, 200);
  list.AddRect({}, SDL_FRect{10, 20, 30, 40}, Color::White());
  list.AddRect({}, SDL_FRect{-50, 20, 40, 40}, Color::White());  // left of the target
  list.AddRect({}, SDL_FRect{10, 200, 30, 40}, Color::White());  // above it
  list.AddRect({}, SDL_FRect{95, -35, 30, 40}, Color::White());  // overlaps the bottom-right corner
  list.AddRect({}, SDL_FRect{10, 20, 30, 40}, Color::Clear());   // invisible
  ASSERT_EQ(list.Commands().size(), 2u);
  EXPECT_EQ(list.CulledCount(), 2u);
  const DrawCommand& cmd = list.Commands()[0];
  // Bottom-left corner of a rect at y = 20 (from the bottom) is 180 from the top.
  EXPECT_FLOAT_EQ(cmd.corners[0].x, 10);
  EXPECT_FLOAT_EQ(cmd.corners[0].y, 180);
  EXPECT_FLOAT_EQ(cmd.corners[2].x, 40);
  EXPECT_FLOAT_EQ(cmd.corners[2].y, 140);
}

TEST(DrawListTest, FlippedQuadMirrorsInPlace) {
  const ScreenQuad quad = ScreenQuad::FromRect(SDL_FRect{10, 20, 30, 40});
  const ScreenQuad both = quad.Flipped(true, true);
  EXPECT_FLOAT_EQ(both.origin.x, 40);
  EXPECT_FLOAT_EQ(both.origin.y, 60);
  EXPECT_FLOAT_EQ(both.right.x, -30);
  EXPECT_FLOAT_EQ(both.up.y, -40);
  const ScreenQuad none = quad.Flipped(false, false);
  EXPECT_FLOAT_EQ(none.origin.x, 10);
  EXPECT_FLOAT_EQ(none.right.x, 30);
}

TEST(DrawListTest, TilingRepeatsThePictureAndCutsTheLastTile) {
  DrawList list;
  list.Reset(1000, 1000);
  // 2.5 tiles across and 1.5 up a 250 x 150 quad: tiles of 100 x 100.
  list.AddTiledQuad({}, Tex(1), ScreenQuad::FromRect(SDL_FRect{0, 0, 250, 150}), 2.5f, 1.5f);
  ASSERT_EQ(list.Commands().size(), 6u);
  const DrawCommand& first = list.Commands()[0];
  EXPECT_FLOAT_EQ(first.corners[1].x - first.corners[0].x, 100);
  EXPECT_FLOAT_EQ(first.uv.u1, 1.0f);
  EXPECT_FLOAT_EQ(first.uv.v0, 0.0f);
  const DrawCommand& lastAcross = list.Commands()[2];
  EXPECT_FLOAT_EQ(lastAcross.corners[0].x, 200);
  EXPECT_FLOAT_EQ(lastAcross.corners[1].x, 250);
  EXPECT_FLOAT_EQ(lastAcross.uv.u1, 0.5f);
  // The top row is half a tile tall and shows the bottom half of the picture.
  const DrawCommand& top = list.Commands()[3];
  EXPECT_FLOAT_EQ(top.corners[0].y - top.corners[3].y, 50);
  EXPECT_FLOAT_EQ(top.uv.v0, 0.5f);
  EXPECT_FLOAT_EQ(top.uv.v1, 1.0f);
}

TEST(DrawListTest, TilingEmitsOnlyTilesOnScreen) {
  DrawList list;
  list.Reset(100, 100);
  // A strip 100 tiles tall of which two rows of 50 pixels reach the target.
  list.AddTiledQuad({}, Tex(1), ScreenQuad::FromRect(SDL_FRect{0, -2000, 100, 5000}), 1, 100);
  EXPECT_EQ(list.Commands().size(), 2u);
  list.AddTiledQuad({}, Tex(1), ScreenQuad::FromRect(SDL_FRect{0, 0, 100, 100}), 0, 1);
  EXPECT_EQ(list.Commands().size(), 2u) << "a zero tiling draws nothing";
}

}  // namespace
}  // namespace engine
