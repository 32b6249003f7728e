#pragma once

#include <QString>

// The degrees, minutes and seconds text of a position, for example
// N 37° 46' 29.635",   W 122° 25' 09.851"
// from the 32-bit latitude and longitude as read from the feed. Seconds are only rounded by the
// printing, never carried into the minutes; a coordinate of exactly 0 counts as south or west.
QString coordinateText(float latitude, float longitude);

// Room for any coordinate text in UTF-8 (the longest, of the largest floats, is about 120 bytes).
inline constexpr qsizetype coordinateTextUtf8Capacity = 256;

// The same text in UTF-8, written to out (coordinateTextUtf8Capacity bytes); returns its length.
qsizetype coordinateTextUtf8(float latitude, float longitude, char* out);
