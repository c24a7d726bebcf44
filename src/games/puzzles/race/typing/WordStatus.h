#pragma once

namespace solvira {

/// What happens to the word on show.
enum class WordStatus { APPEAR, VANISH, ERROR, SUCCESS, IDLE };

}  // namespace solvira
