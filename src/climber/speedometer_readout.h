// SpeedometerReadout: the four windows the speedometer measures over.
#pragma once

namespace handhold {

enum class SpeedometerReadout { Frame = 0, HalfSecond = 1, Second = 2, TwoSecond = 3 };

}  // namespace handhold
