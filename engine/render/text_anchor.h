#pragma once
// TextAnchor: where text sits inside its rectangle; a text widget sets it and its draw command carries it.

namespace Engine {

/// Where text sits inside its rectangle.
enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };

}  // namespace Engine
