// UiTransitionType: how a managed screen comes on and goes off. The expands scale it about its
// centre; the edge slides move it in from one screen edge by its pivot.
#pragma once

namespace handhold {

enum class UiTransitionType {
  CentreExpand,
  CentreOverExpand,
  HozizontalExpand,
  VerticalExpand,
  LeftEdgeSlide,
  RightEdgeSlide,
  TopEdgeSlide,
  BottomEdgeSlide,
};

inline constexpr int kUiTransitionTypeCount = 8;

const char* UiTransitionTypeName(UiTransitionType type);

}  // namespace handhold
