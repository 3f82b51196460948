/*
 * Builds the sign as child objects when the component starts: the board, the pictures in their
 * slot, then the text. The heading goes before the body because its measured height decides where
 * the body begins. Text is laid out in screen pixels and its size converted back to world units.
 */
#include "content/tutorial/tutorial_sign.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/sprite_renderer.h"
#include "engine/services/art_service.h"
#include "engine/text/text_style.h"
#include "engine/ui/ui_fonts.h"

namespace handhold {

namespace {
constexpr float kHeadingTop = 1.42f;
constexpr float kGapUnderHeading = 0.16f;
constexpr engine::Rgba8 kHeadingColour{0xFF, 0xD7, 0x1E, 255};
constexpr engine::Rgba8 kBodyColour{0xFF, 0xFF, 0xFF, 255};
}  // namespace

void TutorialSign::Start() {
  engine::Engine& engine = GetEngine();
  auto& art = engine::ArtService::Of(engine);

  engine::SceneObject& board = engine.CreateObject("Board", &GetObject());
  auto& boardSprite = board.AddComponent<engine::SpriteRenderer>();
  boardSprite.sprite = art.Texture("tutorial/sign_board", kBoardSize);
  boardSprite.size = kBoardSize;
  boardSprite.sortingLayer = kSortingLayer;

  // Pictures take orders 1, 2 and so on, and text is drawn at 10, so a tenth picture would tie
  // with the text.
  int order = 1;
  for (const Picture& picture : pictures) {
    engine::SceneObject& object = engine.CreateObject("Picture", &GetObject());
    object.GetTransform().SetLocalPosition(
        {kPictureSlot.x + picture.offset.x, kPictureSlot.y + picture.offset.y, 0});
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    sprite.sprite = art.Texture(picture.name, picture.size);
    sprite.size = picture.size;
    sprite.color = picture.tint;
    sprite.sortingLayer = kSortingLayer;
    sprite.sortingOrder = order++;
  }
  AddText(heading, true, kHeadingTop);
}

// Places one block of text with its top edge at the given local height.
void TutorialSign::AddText(const std::string& text, bool isHeading, float top) {
  engine::Engine& engine = GetEngine();
  const float pixelsPerUnit = engine::ArtService::Of(engine).PixelsPerUnit();
  engine::TextStyle style;
  style.weight = isHeading ? engine::FontWeight::Bold : engine::FontWeight::Regular;
  // At 100 pixels per unit the heading is 46 pixels and the body 27. At 20 the body would come to
  // 5, so the floor of 8 applies and the text takes more of the board than planned.
  style.size = std::max(
      8, static_cast<int>(std::lround((isHeading ? kHeadingHeight : kBodyHeight) * pixelsPerUnit)));
  style.colour = isHeading ? kHeadingColour : kBodyColour;
  style.outline = isHeading ? std::max(1, style.size / 12) : 0;
  style.wrapWidth = static_cast<int>(kTextWidth * pixelsPerUnit);
  auto& fonts = engine::UiFonts::Of(engine);
  const engine::TextSize pixels = fonts.Measure(text, style);
  // Dividing by the same scale gives the sprite the world size at which one text pixel covers one
  // screen pixel.
  const engine::Vec2 size{static_cast<float>(pixels.width) / pixelsPerUnit,
                          static_cast<float>(pixels.height) / pixelsPerUnit};

  engine::SceneObject& object = engine.CreateObject(isHeading ? "Heading" : "Body", &GetObject());
  object.GetTransform().SetLocalPosition({kTextLeft, top, 0});
  auto& sprite = object.AddComponent<engine::SpriteRenderer>();
  sprite.sprite = fonts.Texture(text, style);
  sprite.size = size;
  sprite.pivot = {0, 1};  // top-left corner at the text's place
  sprite.sortingLayer = kSortingLayer;
  sprite.sortingOrder = 10;
  // The heading's call adds the body, once, since the inner call is not a heading. A heading 0.5
  // units tall puts the body's top at 1.42 - 0.5 - 0.16 = 0.76.
  if (isHeading && !body.empty()) AddText(body, false, top - size.y - kGapUnderHeading);
}

}  // namespace handhold
