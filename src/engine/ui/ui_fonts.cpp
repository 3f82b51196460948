#include "engine/ui/ui_fonts.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace engine {

namespace {
constexpr size_t kMinTextBytes = 4 * 1024 * 1024;
}  // namespace

UiFonts::UiFonts(Engine& engine) : engine_(engine) {
  // Made first, the render system is destroyed after this, so the destructor can still ask it
  // which renderer is attached.
  engine.System<RenderSystem>();
}

UiFonts::~UiFonts() {
  if (!cache_) return;
  Renderer* renderer = engine_.System<RenderSystem>().GetRenderer();
  if (renderer && cache_->Store() == &renderer->Textures()) cache_->Clear();
}

UiFonts& UiFonts::Of(Engine& engine) {
  return engine.System<UiFonts>();
}

void UiFonts::Open() {
  if (fonts_) return;
  fonts_ = std::make_unique<FontLibrary>();
  renderer_ = std::make_unique<TextRenderer>(*fonts_);
  cache_ = std::make_unique<UiTextCache>(*renderer_);
}

TextSize UiFonts::Measure(std::string_view text, const TextStyle& style) {
  Open();
  return renderer_->Measure(text, style);
}

TextureHandle UiFonts::Texture(std::string_view text, const TextStyle& style) {
  Renderer* renderer = engine_.System<RenderSystem>().GetRenderer();
  if (!renderer || text.empty()) return {};
  Open();
  // The labels on one screen cover at most the screen, so a screen's worth of pixels holds every
  // label shown together; a readout that changes every frame must not keep more, since each
  // label is also a texture in the driver (on a software GL, another copy of its pixels).
  const auto& render = engine_.System<RenderSystem>();
  cache_->SetMaxBytes(std::max<size_t>(
      kMinTextBytes,
      size_t{4} * std::max(render.TargetWidth(), 0) * std::max(render.TargetHeight(), 0)));
  return cache_->Get(renderer->Textures(), text, style);
}

}  // namespace engine
