// Text colours for fields whose background the trainer fixes (cream, lime,
// red, yellow): a dark theme's light text would vanish on them.
#pragma once

#include <QColor>

namespace quindle {

// The WCAG 2 contrast ratio of two colours, from 1 (equal) to 21 (black on
// white), whichever of the two is the lighter.
double ContrastRatio(const QColor& a, const QColor& b);

// The least contrast WCAG asks of body text.
inline constexpr double kReadableContrast = 4.5;

// `preferred` when it is readable on `background`, otherwise black or white,
// whichever stands out more.
QColor ReadableTextOn(const QColor& background, const QColor& preferred);

}  // namespace quindle
