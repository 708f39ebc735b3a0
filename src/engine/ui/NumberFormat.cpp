/*
 * Turns numbers into display strings by plain character work, so the result doesn't depend on the
 * locale's digit grouping.
 */
#include "engine/ui/NumberFormat.h"

#include <cstdio>

namespace engine {

std::string FormatThousands(long long value) {
    // Through unsigned so the most negative value still has a magnitude.
    const unsigned long long magnitude =
        value < 0 ? 0ull - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
    const std::string digits = std::to_string(magnitude);
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits left are a multiple of three: 12345 gets one at i =
        // 2, with 345 to come.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return value < 0 ? "-" + grouped : grouped;
}

std::string FormatTwoDigits(int value) {
    char buffer[16];
    // The sign is printed apart so that padding counts digits alone: -5 gives "-05". Widening
    // first lets the lowest int be negated.
    std::snprintf(buffer, sizeof buffer, "%s%02lld", value < 0 ? "-" : "",
                  value < 0 ? -static_cast<long long>(value) : static_cast<long long>(value));
    return buffer;
}

std::string FormatCountdown(int hours, int minutes, int seconds) {
    return FormatTwoDigits(hours) + " : " + FormatTwoDigits(minutes) + " : " + FormatTwoDigits(seconds);
}

}  // namespace engine
