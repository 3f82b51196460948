/*
 * Scrolls a small set of background pieces with the climb by moving the piece furthest behind to
 * the far end, in either direction. Update compares the climbed height with the background's own;
 * a move up may change the environment and picks a picture, while a move down takes one from the
 * history. The front of the queue is the next piece to move, so a change of direction reverses the
 * queue. Pictures are requested ahead for the neighbouring environments, and a piece whose picture
 * is not ready keeps its old look until a later frame.
 */
#include "scenery/background_manager.h"

#include <algorithm>
#include <iterator>

#include <spdlog/spdlog.h>

#include "core/main.h"
#include "core/run_state.h"
#include "engine/core/engine.h"
#include "engine/core/scene_object.h"
#include "engine/core/transform.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/texture_store.h"
#include "engine/services/art_service.h"
#include "scenery/background_plane.h"

namespace handhold {

// Shared by all managers. While it is empty, Update still shows waiting pictures but moves no
// piece.
engine::Ref<RunState> BackgroundManager::gameManager;

namespace {

// Where the environments change when no run controller says otherwise: out of reach.
constexpr float kUnreachedLayerHeight = 100000;
constexpr float kDefaultCycleHeight = 50;
// A new top piece lands this far above the background's height (four pieces of 10).
constexpr float kNewTopAbove = 30;
constexpr float kEndlessDifficultyStep = 0.5f;
constexpr float kLayerDifficultyStep = 1;

// A scene without a Main counts as an endless climb, so the cycle applies and not the mountain's
// layers.
bool EndlessClimb() {
  const Main* main = Main::instance.Get();
  return main == nullptr || main->currentGameMode == GameMode::Infinite;
}

}  // namespace

std::vector<BackgroundPicture>& BackgroundManager::PicturesOf(MountainEnvironment environment) {
  switch (environment) {
    case MountainEnvironment::Sky:
      return skyTextures;
    case MountainEnvironment::Dirt:
      return dirtTextures;
    case MountainEnvironment::Ice:
      return iceTextures;
    case MountainEnvironment::DirtToIce:
      return dirtToIceTextures;
    case MountainEnvironment::Snow:
      return snowTextures;
    case MountainEnvironment::IceToSnow:
      return iceToSnowTextures;
  }
  return dirtTextures;
}

void BackgroundManager::Start() {
  PrefetchPictures();
  BuildInitialQueueAndSetStartingTextures();
}

// Starts the queue, the history and the waiting list afresh. The pieces must be listed from the
// bottom up, since the front of the queue is the first to move when climbing.
void BackgroundManager::BuildInitialQueueAndSetStartingTextures() {
  planes.clear();
  textureHistory.clear();
  pendingShows.clear();
  for (const auto& ref : backgroundPlaneList) {
    planes.push_back(ref);
    bool unused = false;
    // Drawn even for a piece that no longer exists, so the history keeps one record per listed
    // piece, the number GetPreviousTexture subtracts.
    BackgroundPicture* picture = GetRandomTexture(unused);
    if (BackgroundPlane* plane = ref.Get()) {
      Show(*plane, picture, infiniteTerrainCycleReverse, /*mayWait=*/true);
    }
  }
  // How far a moved piece travels: with four pieces of 10, the lowest goes from -10 to 30, just
  // above the one at 20.
  shiftVector = {0, kPieceHeight * static_cast<float>(backgroundPlaneList.size()), 0};
}

// The state is reset before the rebuild, which reads the environment, the reverse flag and the
// count of textures above. `goingUp` must be true again because the queue is refilled from the
// bottom up.
void BackgroundManager::Restart() {
  currentBackgroundHeight = 0;
  currentEnvironment = MountainEnvironment::Dirt;
  PrefetchPictures();
  infiniteTerrainCycleCount = 0;
  infiniteTerrainCycleReverse = false;
  ExistingTexturesAbove = 0;
  goingUp = true;
  for (size_t i = 0; i < backgroundPlaneList.size(); ++i) {
    if (BackgroundPlane* plane = backgroundPlaneList[i].Get()) {
      plane->GetTransform().SetLocalPosition({0, (static_cast<float>(i) - 1) * kPieceHeight, 0});
    }
  }
  BuildInitialQueueAndSetStartingTextures();
}

void BackgroundManager::Update() {
  ShowPending();
  const RunState* run = gameManager.Get();
  if (run == nullptr || planes.empty()) return;
  const float h = run->HeightClimbed();
  // The two limits lie apart, so small movements do not shuffle a piece to and fro: from 0 the
  // background rises to 10 once the climb passes 10, and comes back only when the climb is at 0
  // again. A jump to 35 is caught up over three frames.
  const float c = currentBackgroundHeight;
  // One piece a frame at most; the background never goes below height 0.
  if (h - c > kPieceHeight) {
    if (!goingUp) ReverseOrder();
    MovePiece();
    // Raised after MovePiece, which works out the new piece's place from the height before the
    // move.
    currentBackgroundHeight += kPieceHeight;
  } else if (c > 0 && c - h >= kPieceHeight) {
    if (goingUp) ReverseOrder();
    MovePiece();
    currentBackgroundHeight -= kPieceHeight;
  }
}

// Pieces A B C D from the bottom up become D C B A, so on the way down the top piece D is the
// first to move.
void BackgroundManager::ReverseOrder() {
  goingUp = !goingUp;
  std::reverse(planes.begin(), planes.end());
}

void BackgroundManager::MovePiece() {
  const engine::Ref<BackgroundPlane> ref = planes.front();
  planes.pop_front();
  planes.push_back(ref);
  BackgroundPlane* plane = ref.Get();
  if (plane == nullptr) return;
  engine::Transform& t = plane->GetTransform();
  t.SetLocalPosition(goingUp ? t.LocalPosition() + shiftVector : t.LocalPosition() - shiftVector);
  bool flip = false;
  BackgroundPicture* picture = nullptr;
  // On the way up the environment is settled first, because both the prefetch and the pick read
  // it. On the way down the record carries its own environment, so the current one is left alone.
  if (goingUp) {
    CheckIfNeedToChangeEnvironment();
    PrefetchPictures();
    picture = GetRandomTexture(flip);
  } else {
    picture = GetPreviousTexture(flip);
  }
  Show(*plane, picture, flip);
}

void BackgroundManager::CheckIfNeedToChangeEnvironment() {
  const float a = currentBackgroundHeight + kNewTopAbove;
  if (EndlessClimb()) {
    CheckInfiniteCycle(a);
  } else {
    CheckLayers(a);
  }
}

// With a cycle of 50 and pieces of 10, the first move (a = 30) only counts the boundary at 0 and
// raises the difficulty. Then 40 begins dirt to ice and 50 completes it, 90 and 100 do the same
// for snow, and at 140 the climb turns: ice again at 150, dirt at 200.
void BackgroundManager::CheckInfiniteCycle(float a) {
  using E = MountainEnvironment;
  const RunState* gm = gameManager.Get();
  const float cycle = gm != nullptr ? gm->infiniteTerrainCycleHeight : kDefaultCycleHeight;
  // The next boundary to pass. Going down does not lower the count, and a transition already begun
  // matches none of the cases below, so climbing the same heights again changes nothing twice.
  const float b = cycle * static_cast<float>(infiniteTerrainCycleCount);
  if (a >= b) {
    // A boundary: the transition begun a piece ago completes.
    RunState::difficultyLevel += kEndlessDifficultyStep;
    if (currentEnvironment == E::DirtToIce) {
      currentEnvironment = infiniteTerrainCycleReverse ? E::Dirt : E::Ice;
    } else if (currentEnvironment == E::IceToSnow) {
      currentEnvironment = infiniteTerrainCycleReverse ? E::Ice : E::Snow;
    }
    ++infiniteTerrainCycleCount;
  } else if (a >= b - kPieceHeight) {
    // The piece under a boundary begins the next transition; at either end the climb turns.
    if (!infiniteTerrainCycleReverse) {
      if (currentEnvironment == E::Dirt) {
        currentEnvironment = E::DirtToIce;
      } else if (currentEnvironment == E::Ice) {
        currentEnvironment = E::IceToSnow;
      } else if (currentEnvironment == E::Snow) {
        infiniteTerrainCycleReverse = true;
        currentEnvironment = E::IceToSnow;
      }
    } else {
      if (currentEnvironment == E::Snow) {
        currentEnvironment = E::IceToSnow;
      } else if (currentEnvironment == E::Ice) {
        currentEnvironment = E::DirtToIce;
      } else if (currentEnvironment == E::Dirt) {
        infiniteTerrainCycleReverse = false;
        currentEnvironment = E::DirtToIce;
      }
    }
  }
}

void BackgroundManager::CheckLayers(float a) {
  using E = MountainEnvironment;
  const RunState* gm = gameManager.Get();
  const float ice = gm != nullptr ? gm->iceLayerHeight : kUnreachedLayerHeight;
  const float snow = gm != nullptr ? gm->snowLayerHeight : kUnreachedLayerHeight;
  // Tested from the top down, so the first match is the highest layer reached. With ice at 100, a
  // = 90 gives the transition and 100 gives ice. The transition band is one piece high, like each
  // move, so a climb straight up meets it, and its rise in difficulty, at most once. Below the
  // first band the environment stays as it is.
  if (a >= RunState::mountainHeight) {
    currentEnvironment = E::Sky;
  } else if (a >= snow) {
    currentEnvironment = E::Snow;
  } else if (a >= snow - kPieceHeight) {
    currentEnvironment = E::IceToSnow;
    RunState::difficultyLevel += kLayerDifficultyStep;
  } else if (a >= ice) {
    currentEnvironment = E::Ice;
  } else if (a >= ice - kPieceHeight) {
    currentEnvironment = E::DirtToIce;
    RunState::difficultyLevel += kLayerDifficultyStep;
  }
}

BackgroundPicture* BackgroundManager::GetRandomTexture(bool& flip) {
  // With 10 records and 2 of them above the pieces, record 8 is handed out first and then record
  // 9; only after that is a new picture drawn and recorded.
  if (ExistingTexturesAbove > 0) {
    // Climbing back through heights already generated.
    const SavedBackgroundData& record =
        textureHistory[textureHistory.size() - static_cast<size_t>(ExistingTexturesAbove)];
    --ExistingTexturesAbove;
    flip = record.flipped;
    return PictureOf(record);
  }
  std::vector<BackgroundPicture>& list = PicturesOf(currentEnvironment);
  if (list.empty()) {
    spdlog::error(
        "BackgroundManager has no {} pictures; the scene must list at least one for "
        "every environment it can reach",
        MountainEnvironmentName(currentEnvironment));
    flip = infiniteTerrainCycleReverse;
    return nullptr;
  }
  std::uniform_int_distribution<int> pick(0, static_cast<int>(list.size()) - 1);
  const int index = pick(pictureRandom);
  textureHistory.emplace_back(index, currentEnvironment, infiniteTerrainCycleReverse);
  flip = infiniteTerrainCycleReverse;
  return PictureOf(textureHistory.back());
}

// The pieces show the last n records, not counting the k above them, and this finds the one just
// below. With four pieces and 6 records, the first move down gives 6 - 1 - 0 - 4 = 1 and the
// second gives 0. Raising the count lets GetRandomTexture replay the same pictures on the way back
// up.
BackgroundPicture* BackgroundManager::GetPreviousTexture(bool& flip) {
  const int k = ExistingTexturesAbove;
  const int n = static_cast<int>(backgroundPlaneList.size());
  const int index = static_cast<int>(textureHistory.size()) - 1 - k - n;
  ++ExistingTexturesAbove;
  // The background never falls below height 0, so the record always exists.
  const SavedBackgroundData& record = textureHistory[static_cast<size_t>(index)];
  flip = record.flipped;
  return PictureOf(record);
}

BackgroundPicture* BackgroundManager::PictureOf(const SavedBackgroundData& record) {
  std::vector<BackgroundPicture>& list = PicturesOf(record.environment);
  if (record.textureIndex < 0 || record.textureIndex >= static_cast<int>(list.size())) {
    return nullptr;
  }
  // Points into the list itself, and a waiting show may hold it for many frames, so the lists must
  // not be resized while the manager runs.
  return &list[static_cast<size_t>(record.textureIndex)];
}

// The prefetch and Ready both ask for this size, so the picture requested ahead is the one shown
// later.
engine::ArtSize BackgroundManager::PictureSize() {
  const float scale = pictureResolution;
  return engine::ArtService::Of(GetEngine())
      .SizeFor(engine::Vec2{pictureWidth * scale, kPieceHeight * scale});
}

void BackgroundManager::PrefetchPictures() {
  using E = MountainEnvironment;
  // The order a climb meets them in, either way: from any environment the next one is a
  // neighbour here, and it is at least one piece (10 m) away, time enough to fetch its pictures.
  constexpr E kOrder[] = {E::Dirt, E::DirtToIce, E::Ice, E::IceToSnow, E::Snow, E::Sky};
  const auto at = std::find(std::begin(kOrder), std::end(kOrder), currentEnvironment);
  // Nothing is requested while the environment stays the same, so MovePiece can call this for
  // every piece.
  if (at == std::end(kOrder) || currentEnvironment == prefetchedAround) return;
  prefetchedAround = currentEnvironment;
  const engine::ArtSize size = PictureSize();
  std::vector<engine::ArtRequest> requests;
  // The current environment and its neighbour on each side: ice asks for dirt to ice, ice, and ice
  // to snow. Dirt has no neighbour before it and sky none after.
  for (auto it = at == std::begin(kOrder) ? at : at - 1; it != std::end(kOrder) && it <= at + 1;
       ++it) {
    for (const BackgroundPicture& picture : PicturesOf(*it)) {
      if (!picture.texture.Valid()) requests.push_back({picture.name, size});
    }
  }
  engine::ArtService::Of(GetEngine()).Prefetch(requests);
}

// True means the picture may be shown now, even without a texture when there is no renderer or a
// waited load failed. False, possible only when `mayWait` is false, means ask again later.
bool BackgroundManager::Ready(BackgroundPicture& picture, bool mayWait) {
  if (picture.texture.Valid()) return true;
  auto& art = engine::ArtService::Of(GetEngine());
  if (!art.HasTextures()) return true;  // nothing to wait for without a renderer
  const engine::ArtSize size = PictureSize();
  picture.texture =
      mayWait ? art.Texture(picture.name, size) : art.TextureIfReady(picture.name, size);
  if (!picture.texture.Valid()) return mayWait;  // a broken picture is not waited for twice
  // Nearest sampling keeps the doubled pixels' flat shapes clean and, on the software
  // renderer, draws a screen-wide piece in half the time of a filtered one.
  if (engine::Renderer* renderer = GetEngine().System<engine::RenderSystem>().GetRenderer()) {
    // Reached once per loaded picture, since a valid texture returns at the top from then on.
    renderer->Textures().SetScaleMode(picture.texture, SDL_ScaleModeNearest);
  }
  return true;
}

void BackgroundManager::Show(BackgroundPlane& plane, BackgroundPicture* picture, bool flip,
                             bool mayWait) {
  if (picture == nullptr) return;
  // The newest request for a piece wins: an older one left waiting could later cover this picture
  // with an outdated one.
  std::erase_if(pendingShows, [&](const PendingShow& p) { return p.plane.Get() == &plane; });
  if (!Ready(*picture, mayWait)) {
    pendingShows.push_back({engine::Ref<BackgroundPlane>(&plane), picture, flip});
    return;
  }
  plane.SetAppearance(*picture, flip);
}

// Drops the entries that have been shown or whose piece is gone and keeps the rest for the next
// frame, without ever waiting for a load. When two pieces wait for the same picture, the first to
// find it ready stores the texture for both.
void BackgroundManager::ShowPending() {
  std::erase_if(pendingShows, [&](const PendingShow& pending) {
    BackgroundPlane* plane = pending.plane.Get();
    if (plane == nullptr) return true;
    if (!Ready(*pending.picture, false)) return false;
    plane->SetAppearance(*pending.picture, pending.flip);
    return true;
  });
}

}  // namespace handhold
