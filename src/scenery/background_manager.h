// BackgroundManager: the face behind the climber, made of a few 10-unit background pieces stacked
// in its local space. Whenever the climber rises 10 units past the background's height, the lowest
// piece jumps to the top and takes a picture of the environment at its new height; whenever the
// climber falls 10 units below it, the top piece drops back to the bottom and shows again what it
// showed there. The environments run dirt, ice, snow (endlessly back and forth in the endless
// climb) and sky above a timed climb's summit, and each change of environment raises the run's
// difficulty. Pictures are picked with an unseeded source: only the environments and the
// difficulty steps are the same for every player.
#pragma once

#include <deque>
#include <optional>
#include <random>
#include <vector>

#include "engine/art/art_size.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/vec3.h"
#include "scenery/background_picture.h"
#include "scenery/mountain_environment.h"
#include "scenery/saved_background_data.h"

namespace handhold {

class BackgroundPlane;
class RunState;

class BackgroundManager : public engine::Component {
 public:
  static constexpr float kPieceHeight = 10;

  // All pieces, bottom piece first.
  std::vector<engine::Ref<BackgroundPlane>> backgroundPlaneList;
  // The pieces in recycling order: lowest first while going up, highest first while going down.
  std::deque<engine::Ref<BackgroundPlane>> planes;
  // A multiple of 10.
  float currentBackgroundHeight = 0;
  // How far a recycled piece jumps: the height of the whole stack once the queue is built.
  engine::Vec3 shiftVector{0, kPieceHeight, 0};
  bool goingUp = true;
  // Endless climb: cycle boundaries passed, and whether the environments run back towards dirt
  // (new pictures are then shown turned).
  int infiniteTerrainCycleCount = 0;
  bool infiniteTerrainCycleReverse = false;
  // One record per generated piece, in order of height.
  std::vector<SavedBackgroundData> textureHistory;
  // Generated pieces above the current top piece (after falling back).
  int ExistingTexturesAbove = 0;

  std::vector<BackgroundPicture> dirtTextures;
  std::vector<BackgroundPicture> iceTextures;
  std::vector<BackgroundPicture> dirtToIceTextures;
  std::vector<BackgroundPicture> snowTextures;
  std::vector<BackgroundPicture> iceToSnowTextures;
  std::vector<BackgroundPicture> skyTextures;
  // The environment of the next new piece.
  MountainEnvironment currentEnvironment = MountainEnvironment::Dirt;

  // The run controller, which hands itself out when it wakes: the height climbed, the environment
  // heights and the difficulty the background raises.
  static engine::Ref<RunState> gameManager;

  // Pixels of a background picture per pixel of the screen: the face lies behind the action and
  // its flat shapes stay clean when scaled, at a quarter of the memory.
  float pictureResolution = 0.5f;
  // World width of one picture.
  float pictureWidth = 9;

  void BuildInitialQueueAndSetStartingTextures();
  // A run starts: the stack goes back to its first place (one piece below zero) with fresh
  // pictures, in dirt.
  void Restart();

  // The list of pictures of an environment.
  std::vector<BackgroundPicture>& PicturesOf(MountainEnvironment environment);

 protected:
  void Start() override;
  void Update() override;

 private:
  void ReverseOrder();
  void MovePiece();
  void CheckIfNeedToChangeEnvironment();
  void CheckInfiniteCycle(float a);
  void CheckLayers(float a);
  // A picture for a new top piece, or the one its height showed before; flip is how it is turned.
  // nullptr (logged) when the environment has no picture.
  BackgroundPicture* GetRandomTexture(bool& flip);
  // The picture that last stood just below the current bottom piece.
  BackgroundPicture* GetPreviousTexture(bool& flip);
  BackgroundPicture* PictureOf(const SavedBackgroundData& record);
  // Gives the piece its picture. A new top or bottom piece is out of sight, so it need not wait:
  // when the texture cannot be had at once (the picture still on the art library's workers, or
  // this tick's upload taken) the piece keeps what it showed until a later frame can. Start and
  // Restart wait, so the first frame shows the face.
  void Show(BackgroundPlane& plane, BackgroundPicture* picture, bool flip, bool mayWait = false);
  void ShowPending();
  // Whether the picture has its texture now (uploading it when allowed), or none can be had.
  bool Ready(BackgroundPicture& picture, bool mayWait);
  // The pictures of the current environment and its neighbours, on the workers, once per
  // change of environment: only what the climb can meet next waits in memory.
  void PrefetchPictures();
  engine::ArtSize PictureSize();

  struct PendingShow {
    engine::Ref<BackgroundPlane> plane;
    BackgroundPicture* picture = nullptr;
    bool flip = false;
  };
  std::vector<PendingShow> pendingShows;
  std::optional<MountainEnvironment> prefetchedAround;

  std::mt19937 pictureRandom{std::random_device{}()};
};

}  // namespace handhold
