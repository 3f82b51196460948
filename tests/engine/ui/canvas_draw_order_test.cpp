#include <gtest/gtest.h>

#include "engine/render/draw_list.h"
#include "engine/ui/ui_image.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class CanvasDrawOrder : public UiFixture {
 protected:
  UiImage& Colour(const char* name, Color c, SceneObject* parent = nullptr) {
    LayoutRect& r = AddRect(name, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -100}}, parent);
    auto& image = r.GetObject().AddComponent<UiImage>();
    image.color = c;
    return image;
  }
  // The frame's commands as the render pass would sort them, over a world quad.
  std::vector<DrawCommand> Frame() {
    DrawList list;
    list.Reset(1080, 1920);
    list.AddRect({1000, 0, 0}, SDL_FRect{0, 0, 1080, 1920}, Color::Black());  // the world
    OrthographicCamera camera;
    for (Canvas* c : Canvas::AllInDrawOrder(t.GetEngine())) c->Draw(camera, list);
    list.Sort();
    return list.Commands();
  }
};

TEST_F(CanvasDrawOrder, ChildrenOverParentsAndANestedCanvasByItsOwnOrderAllOverTheWorld) {
  UiImage& back = Colour("Back", Color::FromHex(0x111111));
  Colour("Front", Color::FromHex(0x222222), &back.GetObject());
  // A pop-up canvas nested under the back panel: laid out by it, drawn by its own order.
  SceneObject& popupObject = t.Create("Popup", &back.GetObject());
  popupObject.AddComponent<LayoutRect>().Stretch();
  auto& popup = popupObject.AddComponent<Canvas>();
  popup.sortingOrder = 5;
  Colour("PopupPanel", Color::FromHex(0x333333), &popupObject);
  // A sibling drawn after the pop-up in the hierarchy, yet under it.
  Colour("Later", Color::FromHex(0x444444));

  const auto commands = Frame();
  ASSERT_EQ(commands.size(), 5u);
  EXPECT_EQ(commands[0].color.r, 0) << "the world first";
  EXPECT_EQ(commands[1].color.r, 0x11);
  EXPECT_EQ(commands[2].color.r, 0x22);
  EXPECT_EQ(commands[3].color.r, 0x44);
  EXPECT_EQ(commands[4].color.r, 0x33) << "the higher canvas on top";
  // The nested canvas sits in its parent's rectangle (50 in from each edge).
  EXPECT_FLOAT_EQ(commands[4].corners[0].x, 100);
  // and at its scale, so its labels are rendered for the pixels they cover.
  SetScreen(540, 960);
  EXPECT_FLOAT_EQ(popup.ScaleFactor(), 0.5f);
}

}  // namespace
}  // namespace engine::testing
