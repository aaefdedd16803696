#pragma once
// The two games of "6 aus 49": the Saturday and the Wednesday draw.

namespace zq {

enum class Game { Saturday, Wednesday };

} // namespace zq
