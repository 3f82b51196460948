#include "engine/ui/ui_fonts.h"

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/text/text_textures.h"

namespace engine {

UiFonts::UiFonts(Engine& engine) : engine_(engine) {}

UiFonts::~UiFonts() = default;

UiFonts& UiFonts::Of(Engine& engine) {
  return engine.System<UiFonts>();
}

TextSize UiFonts::Measure(std::string_view text, const TextStyle& style) {
  if (!fonts_) {
    fonts_ = std::make_unique<FontLibrary>();
    renderer_ = std::make_unique<TextRenderer>(*fonts_);
  }
  return renderer_->Measure(text, style);
}

TextureHandle UiFonts::Texture(std::string_view text, const TextStyle& style) {
  Renderer* renderer = engine_.System<RenderSystem>().GetRenderer();
  if (!renderer || text.empty()) return {};
  if (!fonts_) {
    fonts_ = std::make_unique<FontLibrary>();
    renderer_ = std::make_unique<TextRenderer>(*fonts_);
  }
  if (!textures_ || texturesFor_ != &renderer->Textures()) {
    // The old cache releases its textures in the old store: renderers are swapped while both
    // live, and the engine always goes before its renderer.
    textures_.reset();
    textures_ = std::make_unique<TextTextures>(*renderer_, renderer->Textures());
    texturesFor_ = &renderer->Textures();
  }
  return textures_->Get(text, style);
}

}  // namespace engine
