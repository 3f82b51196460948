// The course scene (`handhold --scene course`): a horizontal course that shows the scroll-and-zoom
// camera at work, since no game screen uses it. A boulder rolls from the start to the finish flag;
// the camera follows it, zooms in as it nears the flag, and once it has stopped glides back to
// zoom 1 and to the start before the boulder rolls again. Arrow keys or a mouse drag scroll the
// view by hand; tracking picks up again two seconds after the last scroll.
#pragma once

namespace engine {
class Scene;
}

namespace handhold {

inline constexpr const char* kCourseSceneName = "course";

void BuildCourseScene(engine::Scene& scene);

}  // namespace handhold
