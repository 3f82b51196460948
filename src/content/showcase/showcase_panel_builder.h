// The showcase's interface: a canvas with a panel along the bottom of the screen holding the
// title, a button with its click counter, a slider with its value and a toggle with its caption,
// laid out in rows by layout groups.
#pragma once

namespace engine {
class ParticleSystem;
class Scene;
}  // namespace engine

namespace handhold {

class PeriodicShake;
class ShowcasePanel;

// The slider sets the fountain's rate; the toggle switches the shake.
ShowcasePanel& BuildShowcasePanel(engine::Scene& scene, engine::ParticleSystem& fountain,
                                  PeriodicShake& shake);

}  // namespace handhold
