#pragma once
// The fixed number formats on screen.
#include <string>

namespace engine {

// 12345 → "12,345" (grouped digits, no decimals).
std::string FormatThousands(long long value);
// 5 → "05" (at least two digits).
std::string FormatTwoDigits(int value);
// 1, 2, 3 → "01 : 02 : 03" (the time left on a countdown).
std::string FormatCountdown(int hours, int minutes, int seconds);

}  // namespace engine
