#pragma once

#include <QImage>
#include <QString>
#include <QStringList>
#include <functional>

namespace material {

constexpr int kPageWidth = 737;
// The viewer keeps its scroll range in 16 bits: 5 * (height - 500) must stay
// below 32768.
constexpr int kPageMaxHeight = 7053;

// Turns the display formulas of a page source into rich text: the text
// between <formula> and </formula> becomes one table row in which every
// {numerator|denominator} is set as a built-up fraction.
QString expand_formulas(const QString& source);

// Supplies the pictures a page refers to by <img src="name">; a null image
// when the name is unknown.
using PictureSource = std::function<QImage(const QString& name)>;

// Lays the page out 737 px wide, as tall as its content, on white.
QImage render_page(const QString& source, const PictureSource& pictures);

// The page laid out as render_page lays it out, drawn at twice its size: text and
// lines drawn anew, and each picture taken from `sharp_pictures` (the same pictures
// drawn twice as large), so that a screen scaled up shows the page sharp.
QImage render_page_twice(const QString& source, const PictureSource& pictures,
                         const PictureSource& sharp_pictures);

// The texts of the page's display formulas that its width breaks onto more
// than one line; a formula must be split into rows that fit.
QStringList broken_formulas(const QString& source, const PictureSource& pictures);

}  // namespace material
