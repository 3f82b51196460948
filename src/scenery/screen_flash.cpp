#include "scenery/screen_flash.h"

#include <spdlog/spdlog.h>

#include "engine/core/scene_object.h"
#include "engine/core/time.h"
#include "scenery/full_screen_image.h"

namespace handhold {

engine::Color ScreenFlash::defaultColor = kDefaultColor;
engine::Color ScreenFlash::colorToFlash{1, 0, 0, 1};
engine::Color ScreenFlash::startColor{1, 1, 1, 0};
engine::Ref<FullScreenImage> ScreenFlash::imageToFlash;
float ScreenFlash::flashTimer = 0;
float ScreenFlash::flashTimerTotal = 0;
bool ScreenFlash::pingPong = false;

void ScreenFlash::Awake() {
  imageToFlash = GetObject().GetComponent<FullScreenImage>();
  if (!imageToFlash) {
    spdlog::error("ScreenFlash on {}: no FullScreenImage on the object; hits will not flash",
                  GetObject().Name());
  }
}

void ScreenFlash::FlashCamera(std::optional<engine::Color> color, float duration) {
  FullScreenImage* image = imageToFlash.Get();
  if (!image) {
    spdlog::error("ScreenFlash: no image to flash; build the screen flash into the scene");
    return;
  }
  colorToFlash = color.value_or(defaultColor);
  // A flash already on screen is carried on from its current tint rather than restarted.
  if (image->color == engine::Color::Clear()) {
    startColor = {colorToFlash.r, colorToFlash.g, colorToFlash.b, 0};
  } else {
    startColor = image->color;
  }
  pingPong = false;
  flashTimer = duration / 2;
  flashTimerTotal = duration / 2;
}

void ScreenFlash::Update() {
  FullScreenImage* image = imageToFlash.Get();
  if (flashTimer <= 0 || !image) return;
  image->color = engine::Color::Lerp(startColor, colorToFlash, 1 - flashTimer / flashTimerTotal);
  // Real time: a hit that ends the run pauses the game mid-flash, and the frozen last frame must
  // not stay tinted.
  flashTimer -= GetTime().UnscaledDeltaTime();
  if (flashTimer > 0) return;
  if (pingPong) {
    image->color = engine::Color::Clear();
    return;
  }
  pingPong = true;
  flashTimer = flashTimerTotal;
  startColor = image->color;
  colorToFlash = {colorToFlash.r, colorToFlash.g, colorToFlash.b, 0};
}

}  // namespace handhold
