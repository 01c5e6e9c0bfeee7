#pragma once
// Easing curves: map linear progress 0..1 to eased progress.

namespace Engine {

/// The easing curves a tween can use.
enum class Ease {
  Linear, InSine, OutSine, InOutSine, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart, InExpo, OutExpo, InOutExpo, InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic, InBounce, OutBounce, InOutBounce
};

/// Eased progress for linear progress t (0..1). Back and elastic curves overshoot on purpose.
float Evaluate(Ease ease, float t);

}  // namespace Engine
